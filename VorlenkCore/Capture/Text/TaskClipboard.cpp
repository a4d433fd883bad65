#include "VorlenkCore/Capture/Text/TaskClipboard.h"

#include "Platform/Text/TextBlanks.h"
#include "Platform/Util/HashOptional.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QStringList>

namespace vorlenk {

namespace {

// A control character that no identifier holds.
constexpr char16_t idSeparator = 0x1F;

} // namespace

TaskClipboard::Item TaskClipboard::Item::of(const TaskItem& task) {
    std::optional<QString> notes = task.notes;
    if (notes && notes->isEmpty())
        notes.reset();
    return {task.id, task.title, notes, task.tagIds, task.isFlagged, task.startDate, task.dueDate};
}

QString TaskClipboard::text(const std::vector<Item>& items, const QString& nonce) {
    QStringList titles;
    for (const Item& item : items)
        titles.append(item.title);
    return titles.join(u'\n') + u'\n' + noncePrefix + nonce + nonceSuffix;
}

std::optional<QString> TaskClipboard::nonce(const QString& text) {
    const qsizetype lastBreak = text.lastIndexOf(u'\n');
    const QStringView line = trimmedBlanks(QStringView(text).mid(lastBreak + 1));
    if (!line.startsWith(noncePrefix) || !line.endsWith(nonceSuffix) ||
        line.size() <= noncePrefix.size() + nonceSuffix.size())
        return std::nullopt;
    return line.mid(noncePrefix.size(), line.size() - noncePrefix.size() - nonceSuffix.size()).toString();
}

QString TaskClipboard::strippingNonce(const QString& text) {
    if (!nonce(text))
        return text;
    const qsizetype lastBreak = text.lastIndexOf(u'\n');
    return lastBreak < 0 ? QString() : text.left(lastBreak);
}

QString TaskClipboard::nonce(const std::vector<ID<TaskItem>>& ids, quint64 salt) {
    QStringList raws;
    for (const ID<TaskItem>& id : ids)
        raws.append(id.rawValue);
    const QByteArray bytes = raws.join(QChar(idSeparator)).toUtf8();
    quint64 hash = 0xcbf29ce484222325ULL ^ salt;
    for (const char byte : bytes) {
        hash ^= quint8(byte);
        hash *= 0x100000001b3ULL;
    }
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString nonce;
    for (int i = 0; i < 8; ++i) {
        nonce.append(QLatin1Char(digits[hash % 36]));
        hash /= 36;
    }
    return nonce;
}

size_t qHash(const TaskClipboard::Item& item, size_t seed) {
    seed = qHashMulti(seed, item.sourceId, item.title, item.isFlagged);
    seed = hashOptional(seed, item.notes);
    for (const ID<Tag>& tag : item.tagIds)
        seed = qHashMulti(seed, tag);
    seed = hashOptional(seed, item.startDate);
    return hashOptional(seed, item.dueDate);
}

size_t qHash(const TaskClipboard::Copy& copy, size_t seed) {
    seed = qHashMulti(seed, copy.nonce, int(copy.mode), copy.items.size());
    for (const TaskClipboard::Item& item : copy.items)
        seed = qHash(item, seed);
    return seed;
}

} // namespace vorlenk
