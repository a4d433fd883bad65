#pragma once

#include "VorlenkCore/API/Profile/FollowUpTemplate.h"
#include "VorlenkCore/API/Profile/FollowUpTemplateService.h"
#include "VorlenkCore/Gtd/FollowUps/FollowUpForm.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <stop_token>
#include <variant>
#include <vector>

namespace vorlenk {

// The follow-up templates of the signed-in account, kept on the server only: the menu lists them each
// time it comes on screen, applies one to the options form (nothing is sent), saves the form as a new
// template, renames one, replaces one's action with the form, or deletes one, asking for a name or a
// confirmation first, and lists them again after each change that succeeded. A workspace without an
// account has no service: the menu is not drawn and sends nothing. A failed change shows one fixed text
// until dismissed; the error itself is neither shown nor logged. Nothing goes through the command layer
// or the undo manager. Main thread only.
class FollowUpTemplatesMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its pane")
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(QVariantList templates READ templateRows NOTIFY changed)
    Q_PROPERTY(QVariantList entries READ entryRows NOTIFY changed)
    Q_PROPERTY(QString naming READ namingKind NOTIFY changed)
    Q_PROPERTY(QString namingTitle READ namingTitle NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool canSaveName READ canSaveName NOTIFY changed)
    Q_PROPERTY(bool confirming READ confirming NOTIFY changed)
    Q_PROPERTY(QString confirmTitle READ confirmTitle NOTIFY changed)
    Q_PROPERTY(bool confirmIsDestructive READ confirmIsDestructive NOTIFY changed)
    Q_PROPERTY(QString failure READ failureText NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    using ServiceSource = std::function<std::optional<FollowUpTemplateService>()>;
    using Call = std::function<QCoro::Task<>(FollowUpTemplateService, std::stop_token)>;
    struct Rename {
        FollowUpTemplate target;
    };
    struct New {};
    using Naming = std::variant<Rename, New>;
    struct Update {
        FollowUpTemplate target;
    };
    struct Delete {
        FollowUpTemplate target;
    };
    using Confirm = std::variant<Update, Delete>;

    // `form` reads the options form as it is now; `setForm` replaces it.
    FollowUpTemplatesMenu(ServiceSource source, std::function<FollowUpForm()> form,
                          std::function<void(const FollowUpForm&)> setForm, QObject* parent = nullptr);
    ~FollowUpTemplatesMenu() override;

    bool available() const { return service_.has_value(); }
    const std::vector<FollowUpTemplate>& templates() const { return templates_; }
    // id and name of each template, in the server's order.
    QVariantList templateRows() const;
    // The menu's entries from top to bottom: with no templates only the note "No templates yet"
    // (disabled), a separator and "Save as new template"; else each template by name, the separator,
    // "Save as new template" and the three submenus over the templates. Each row has a kind ("note",
    // "template", "separator", "saveNew", "submenu"), a title and an objectName; a template its id; a
    // submenu its action ("update", "rename", "delete"), whether its items are destructive, and its
    // items (id, name, objectName).
    QVariantList entryRows() const;
    // The same entries as lines a reader checks at a glance: the title, "—" for the separator, "> "
    // before a submenu's title with its items indented by two blanks, "(off)" after the note.
    QStringList outline() const;
    const std::optional<Naming>& naming() const { return naming_; }
    QString namingKind() const;
    QString namingTitle() const;
    const QString& name() const { return name_; }
    void setName(const QString& name);
    bool canSaveName() const;
    bool confirming() const { return confirming_.has_value(); }
    QString confirmTitle() const;
    bool confirmIsDestructive() const { return confirming_ && std::holds_alternative<Delete>(*confirming_); }
    const std::optional<QString>& failure() const { return failure_; }
    QString failureText() const { return failure_.value_or(QString()); }
    static QVariantMap texts();

    // The menu came on screen: asks for the service and the list. Resolves when both are known.
    QCoro::Task<> load();
    Q_INVOKABLE void startLoading();
    // An entry of the menu was chosen: its kind or submenu action ("template", "saveNew", "update",
    // "rename", "delete") and the template it names, if any. Anything else does nothing.
    Q_INVOKABLE void choose(const QString& action, const QString& templateId);
    Q_INVOKABLE void apply(const QString& templateId);
    Q_INVOKABLE void startNew();
    Q_INVOKABLE void startRename(const QString& templateId);
    Q_INVOKABLE void startUpdate(const QString& templateId);
    Q_INVOKABLE void startDelete(const QString& templateId);
    Q_INVOKABLE void cancelNaming();
    // Save in the name prompt; the server call runs afterwards. Resolves when it has ended.
    QCoro::Task<> commitName();
    Q_INVOKABLE void saveName() { commitName(); }
    Q_INVOKABLE void cancelConfirm();
    // Confirm in the dialog. Resolves when the server call has ended.
    QCoro::Task<> perform();
    Q_INVOKABLE void confirm() { perform(); }
    Q_INVOKABLE void dismissFailure();

signals:
    void changed();

private:
    std::optional<FollowUpTemplate> find(const QString& templateId) const;
    // Runs one call on the service, then lists again; either failing shows `failureText`.
    QCoro::Task<> run(QString failureText, Call call);

    ServiceSource source_;
    std::function<FollowUpForm()> form_;
    std::function<void(const FollowUpForm&)> setForm_;
    std::optional<FollowUpTemplateService> service_;
    std::vector<FollowUpTemplate> templates_;
    std::optional<Naming> naming_;
    QString name_;
    std::optional<Confirm> confirming_;
    std::optional<QString> failure_;
    std::stop_source loading_;
};

} // namespace vorlenk
