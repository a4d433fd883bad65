#include "VorlenkUI/Popovers/FollowUpTemplatesMenu.h"

#include "Platform/Text/Graphemes.h"
#include "Platform/Text/TextBlanks.h"
#include "VorlenkUI/Model/UiText.h"

#include <QPointer>

namespace vorlenk {

namespace {

// The longest template name, in characters.
constexpr qsizetype nameMax = 100;

QString quoted(QString text, const QString& name) {
    return text.replace(QStringLiteral("%@"), name);
}

} // namespace

FollowUpTemplatesMenu::FollowUpTemplatesMenu(ServiceSource source, std::function<FollowUpForm()> form,
                                             std::function<void(const FollowUpForm&)> setForm,
                                             QObject* parent)
    : QObject(parent), source_(std::move(source)), form_(std::move(form)), setForm_(std::move(setForm)) {}

FollowUpTemplatesMenu::~FollowUpTemplatesMenu() {
    loading_.request_stop();
}

QVariantList FollowUpTemplatesMenu::templateRows() const {
    QVariantList rows;
    for (const FollowUpTemplate& t : templates_)
        rows.append(QVariantMap{{QStringLiteral("id"), t.id}, {QStringLiteral("name"), t.name}});
    return rows;
}

QVariantList FollowUpTemplatesMenu::entryRows() const {
    const QVariantMap text = texts();
    const auto row = [](const char* kind, const QString& title, const QString& objectName) {
        return QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kind)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("objectName"), objectName}};
    };
    QVariantList rows;
    if (templates_.empty())
        rows.append(row("note", text.value(QStringLiteral("empty")).toString(),
                        QStringLiteral("options-template-empty")));
    for (const FollowUpTemplate& t : templates_) {
        QVariantMap entry = row("template", t.name, QStringLiteral("options-template-") + t.id);
        entry.insert(QStringLiteral("id"), t.id);
        rows.append(entry);
    }
    rows.append(row("separator", QString(), QString()));
    rows.append(row("saveNew", text.value(QStringLiteral("saveNew")).toString(),
                    QStringLiteral("options-template-save-new")));
    // Acting on a template needs one: with none, the submenus would only stand there disabled.
    if (templates_.empty())
        return rows;
    for (const char* action : {"update", "rename", "delete"}) {
        const QString name = QString::fromLatin1(action);
        QVariantMap entry =
            row("submenu", text.value(name).toString(), QStringLiteral("options-template-") + name);
        entry.insert(QStringLiteral("action"), name);
        entry.insert(QStringLiteral("destructive"), name == QLatin1String("delete"));
        QVariantList items;
        for (const FollowUpTemplate& t : templates_)
            items.append(QVariantMap{
                {QStringLiteral("id"), t.id},
                {QStringLiteral("name"), t.name},
                {QStringLiteral("objectName"), QStringLiteral("options-template-") + name + u'-' + t.id}});
        entry.insert(QStringLiteral("items"), items);
        rows.append(entry);
    }
    return rows;
}

void FollowUpTemplatesMenu::choose(const QString& action, const QString& templateId) {
    if (action == QLatin1String("template"))
        apply(templateId);
    else if (action == QLatin1String("saveNew"))
        startNew();
    else if (action == QLatin1String("update"))
        startUpdate(templateId);
    else if (action == QLatin1String("rename"))
        startRename(templateId);
    else if (action == QLatin1String("delete"))
        startDelete(templateId);
}

QStringList FollowUpTemplatesMenu::outline() const {
    QStringList lines;
    for (const QVariant& value : entryRows()) {
        const QVariantMap row = value.toMap();
        const QString kind = row.value(QStringLiteral("kind")).toString();
        const QString title = row.value(QStringLiteral("title")).toString();
        if (kind == QLatin1String("separator")) {
            lines << QStringLiteral("—");
        } else if (kind == QLatin1String("note")) {
            lines << title + QStringLiteral(" (off)");
        } else if (kind == QLatin1String("submenu")) {
            lines << QStringLiteral("> ") + title;
            for (const QVariant& item : row.value(QStringLiteral("items")).toList())
                lines << QStringLiteral("  ") + item.toMap().value(QStringLiteral("name")).toString() +
                             (row.value(QStringLiteral("destructive")).toBool() ? QStringLiteral(" !")
                                                                                : QString());
        } else {
            lines << title;
        }
    }
    return lines;
}

QString FollowUpTemplatesMenu::namingKind() const {
    if (!naming_)
        return {};
    return std::holds_alternative<New>(*naming_) ? QStringLiteral("new") : QStringLiteral("rename");
}

QString FollowUpTemplatesMenu::namingTitle() const {
    if (!naming_)
        return {};
    return std::holds_alternative<New>(*naming_)
               ? uiText("taskOptions.templates.saveNew", "Save as new template")
               : uiText("taskOptions.templates.rename", "Rename");
}

void FollowUpTemplatesMenu::setName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    emit changed();
}

bool FollowUpTemplatesMenu::canSaveName() const {
    return !trimmedBlanks(name_).isEmpty();
}

QString FollowUpTemplatesMenu::confirmTitle() const {
    if (!confirming_)
        return {};
    if (const auto* update = std::get_if<Update>(&*confirming_))
        return quoted(uiText("taskOptions.templates.confirmUpdate", "Replace \u201c%@\u201d with this form?"),
                      update->target.name);
    return quoted(uiText("taskOptions.templates.confirmDelete", "Delete \u201c%@\u201d?"),
                  std::get<Delete>(*confirming_).target.name);
}

QVariantMap FollowUpTemplatesMenu::texts() {
    return {
        {QStringLiteral("button"), uiText("taskOptions.templates.button", "Templates")},
        {QStringLiteral("menu"), uiText("taskOptions.templates.menu", "Follow-up templates")},
        {QStringLiteral("empty"), uiText("taskOptions.templates.empty", "No templates yet")},
        {QStringLiteral("saveNew"), uiText("taskOptions.templates.saveNew", "Save as new template")},
        {QStringLiteral("update"), uiText("taskOptions.templates.update", "Update with this form")},
        {QStringLiteral("rename"), uiText("taskOptions.templates.rename", "Rename")},
        {QStringLiteral("delete"), uiText("taskOptions.templates.delete", "Delete template")},
        {QStringLiteral("namePlaceholder"), uiText("taskOptions.templates.namePlaceholder", "Template name")},
        {QStringLiteral("cancel"), uiText("common.cancel", "Cancel")},
        {QStringLiteral("save"), uiText("common.save", "Save")},
        {QStringLiteral("confirm"), uiText("taskOptions.templates.confirm", "Confirm")},
    };
}

QCoro::Task<> FollowUpTemplatesMenu::load() {
    const QPointer<FollowUpTemplatesMenu> self(this);
    const std::stop_token stop = loading_.get_token();
    service_ = source_ ? source_() : std::nullopt;
    emit changed();
    if (!service_)
        co_return;
    const FollowUpTemplateService service = *service_;
    std::vector<FollowUpTemplate> listed;
    try {
        QCoro::Task<std::vector<FollowUpTemplate>> reply = service.list(stop);
        listed = co_await reply;
    } catch (...) {
        listed.clear();
    }
    if (!self || stop.stop_requested())
        co_return;
    templates_ = std::move(listed);
    emit changed();
}

void FollowUpTemplatesMenu::startLoading() {
    load();
}

std::optional<FollowUpTemplate> FollowUpTemplatesMenu::find(const QString& templateId) const {
    for (const FollowUpTemplate& t : templates_)
        if (t.id == templateId)
            return t;
    return std::nullopt;
}

void FollowUpTemplatesMenu::apply(const QString& templateId) {
    if (const std::optional<FollowUpTemplate> found = find(templateId); found && setForm_)
        setForm_(FollowUpForm::of(found->createTaskAction()));
}

void FollowUpTemplatesMenu::startNew() {
    name_.clear();
    naming_ = New{};
    emit changed();
}

void FollowUpTemplatesMenu::startRename(const QString& templateId) {
    if (const std::optional<FollowUpTemplate> found = find(templateId)) {
        name_ = found->name;
        naming_ = Rename{*found};
        emit changed();
    }
}

void FollowUpTemplatesMenu::startUpdate(const QString& templateId) {
    if (const std::optional<FollowUpTemplate> found = find(templateId)) {
        confirming_ = Update{*found};
        emit changed();
    }
}

void FollowUpTemplatesMenu::startDelete(const QString& templateId) {
    if (const std::optional<FollowUpTemplate> found = find(templateId)) {
        confirming_ = Delete{*found};
        emit changed();
    }
}

void FollowUpTemplatesMenu::cancelNaming() {
    if (!naming_)
        return;
    naming_.reset();
    emit changed();
}

QCoro::Task<> FollowUpTemplatesMenu::commitName() {
    if (!naming_ || !canSaveName())
        co_return;
    const QString name = boundedText(trimmedBlanks(name_).toString(), nameMax);
    const Naming naming = *naming_;
    naming_.reset();
    emit changed();
    const CreateTaskAction action = form_ ? form_().action() : CreateTaskAction::defaultAction();
    const QString failure = uiText("taskOptions.templates.saveFailed", "Couldn't save the template");
    Call call;
    if (std::holds_alternative<New>(naming)) {
        call = [name, action](FollowUpTemplateService service, std::stop_token stop) -> QCoro::Task<> {
            co_await service.create(name, action, stop);
        };
    } else {
        const QString id = std::get<Rename>(naming).target.id;
        call = [id, name](FollowUpTemplateService service, std::stop_token stop) -> QCoro::Task<> {
            co_await service.update(id, name, std::nullopt, stop);
        };
    }
    co_await run(failure, std::move(call));
}

void FollowUpTemplatesMenu::cancelConfirm() {
    if (!confirming_)
        return;
    confirming_.reset();
    emit changed();
}

QCoro::Task<> FollowUpTemplatesMenu::perform() {
    if (!confirming_)
        co_return;
    const Confirm confirm = *confirming_;
    confirming_.reset();
    emit changed();
    QString failure;
    Call call;
    if (const auto* update = std::get_if<Update>(&confirm)) {
        const QString id = update->target.id;
        const CreateTaskAction action = form_ ? form_().action() : CreateTaskAction::defaultAction();
        failure = uiText("taskOptions.templates.saveFailed", "Couldn't save the template");
        call = [id, action](FollowUpTemplateService service, std::stop_token stop) -> QCoro::Task<> {
            co_await service.update(id, std::nullopt, action, stop);
        };
    } else {
        const QString id = std::get<Delete>(confirm).target.id;
        failure = uiText("taskOptions.templates.deleteFailed", "Couldn't delete the template");
        call = [id](FollowUpTemplateService service, std::stop_token stop) -> QCoro::Task<> {
            co_await service.remove(id, stop);
        };
    }
    co_await run(failure, std::move(call));
}

void FollowUpTemplatesMenu::dismissFailure() {
    if (!failure_)
        return;
    failure_.reset();
    emit changed();
}

QCoro::Task<> FollowUpTemplatesMenu::run(QString failureText, Call call) {
    if (!service_)
        co_return;
    // Operations outlive the menu: they hold their own copy of the service and check the menu after
    // every wait.
    const QPointer<FollowUpTemplatesMenu> self(this);
    const FollowUpTemplateService service = *service_;
    const std::stop_token never;
    bool failed = false;
    std::vector<FollowUpTemplate> listed;
    try {
        QCoro::Task<> change = call(service, never);
        co_await change;
        QCoro::Task<std::vector<FollowUpTemplate>> reply = service.list(never);
        listed = co_await reply;
    } catch (...) {
        failed = true;
    }
    if (!self)
        co_return;
    if (failed) {
        failure_ = failureText;
    } else {
        templates_ = std::move(listed);
    }
    emit changed();
}

} // namespace vorlenk

#include "moc_FollowUpTemplatesMenu.cpp"
