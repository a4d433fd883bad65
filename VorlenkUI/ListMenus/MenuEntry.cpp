#include "VorlenkUI/ListMenus/MenuEntry.h"

#include "Platform/Util/RawTable.h"

#include <QVariantMap>

namespace vorlenk {

MenuEntry MenuEntry::button(QString title, std::function<void()> run, QString id) {
    MenuEntry entry;
    entry.title = std::move(title);
    entry.run = std::move(run);
    entry.id = std::move(id);
    return entry;
}

MenuEntry MenuEntry::divider() {
    MenuEntry entry;
    entry.kind = Kind::divider;
    return entry;
}

MenuEntry MenuEntry::submenu(QString title, std::vector<MenuEntry> children, bool enabled, QString id) {
    MenuEntry entry;
    entry.kind = Kind::submenu;
    entry.title = std::move(title);
    entry.children = std::move(children);
    entry.enabled = enabled;
    entry.id = std::move(id);
    return entry;
}

MenuEntry MenuEntry::section(QString title, std::vector<MenuEntry> children) {
    MenuEntry entry;
    entry.kind = Kind::section;
    entry.title = std::move(title);
    entry.children = std::move(children);
    return entry;
}

namespace {

// The entries along the path, outermost first; empty when the path leads nowhere.
std::vector<const MenuEntry*> walk(const std::vector<MenuEntry>& entries, const QString& path) {
    std::vector<const MenuEntry*> chain;
    const std::vector<MenuEntry>* level = &entries;
    for (const QString& step : path.split(u'/')) {
        bool ok = false;
        const qsizetype index = step.toLongLong(&ok);
        if (!ok || index < 0 || size_t(index) >= level->size())
            return {};
        chain.push_back(&(*level)[size_t(index)]);
        level = &chain.back()->children;
    }
    return chain;
}

void outlineInto(const std::vector<MenuEntry>& entries, const QString& indent, QStringList& lines) {
    for (const MenuEntry& entry : entries) {
        QString line = indent;
        switch (entry.kind) {
        case MenuEntry::Kind::divider:
            lines << indent + QStringLiteral("—");
            continue;
        case MenuEntry::Kind::submenu:
            line += QStringLiteral("> ");
            break;
        case MenuEntry::Kind::section:
            line += QStringLiteral("# ");
            break;
        case MenuEntry::Kind::button:
            break;
        }
        line += entry.title;
        if (!entry.enabled)
            line += QStringLiteral(" (off)");
        if (entry.destructive)
            line += QStringLiteral(" !");
        lines << line;
        outlineInto(entry.children, indent + QStringLiteral("  "), lines);
    }
}

constexpr RawTable<MenuEntry::Kind, 4> kindNames{{
    {MenuEntry::Kind::button, u"button"},
    {MenuEntry::Kind::divider, u"divider"},
    {MenuEntry::Kind::submenu, u"submenu"},
    {MenuEntry::Kind::section, u"section"},
}};

QString kindName(MenuEntry::Kind kind) {
    return rawOf(kindNames, kind);
}

} // namespace

const MenuEntry* MenuEntry::at(const std::vector<MenuEntry>& entries, const QString& path) {
    const std::vector<const MenuEntry*> chain = walk(entries, path);
    return chain.empty() ? nullptr : chain.back();
}

bool MenuEntry::activate(const std::vector<MenuEntry>& entries, const QString& path) {
    const std::vector<const MenuEntry*> chain = walk(entries, path);
    if (chain.empty())
        return false;
    for (const MenuEntry* entry : chain)
        if (!entry->enabled)
            return false;
    const MenuEntry* target = chain.back();
    if (target->kind != Kind::button || !target->run)
        return false;
    // A copy: the command may rebuild the menu that holds the entry.
    const std::function<void()> run = target->run;
    run();
    return true;
}

QStringList MenuEntry::outline(const std::vector<MenuEntry>& entries) {
    QStringList lines;
    outlineInto(entries, {}, lines);
    return lines;
}

QVariantList MenuEntry::toVariant(const std::vector<MenuEntry>& entries, const QString& parentPath) {
    QVariantList list;
    for (size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& entry = entries[i];
        const QString path =
            parentPath.isEmpty() ? QString::number(i) : parentPath + u'/' + QString::number(i);
        list << QVariantMap{{QStringLiteral("kind"), kindName(entry.kind)},
                            {QStringLiteral("title"), entry.title},
                            {QStringLiteral("objectName"), entry.id},
                            {QStringLiteral("enabled"), entry.enabled},
                            {QStringLiteral("destructive"), entry.destructive},
                            {QStringLiteral("checkable"), entry.checkable},
                            {QStringLiteral("checked"), entry.checked},
                            {QStringLiteral("symbol"), entry.symbol},
                            {QStringLiteral("indent"), entry.indent},
                            {QStringLiteral("path"), path},
                            {QStringLiteral("children"), toVariant(entry.children, path)}};
    }
    return list;
}

} // namespace vorlenk
