#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkUI/Design/FlatControl.h"
#include "VorlenkUI/Design/Picker/PickerList.h"
#include "VorlenkUI/ListChrome/ContainerFilter.h"
#include "VorlenkUI/ListChrome/FilterStripMetrics.h"
#include "VorlenkUI/ListModel/FilterSummary.h"
#include "VorlenkUI/Navigation/Presentation/FilterPickerKind.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class WindowNavigation;
class CommandContext;
class WorkspaceStore;

// The filter bar above a list page: one row of controls (view, tag and area-or-project pickers, the
// Flagged and Overdue toggles, Clear Filters while a filter is active, Group by Status on project, area,
// tag and collection pages) and, under it, the line that says what the filters hide. Controls read the
// filters of the bar's own page and write the window's, so a kept page off screen shows its last
// filters. The row never wraps and never drops a control: titles truncate, and when even the glyph-only
// row would not fit with some room to spare the toggles show their glyphs alone, decided from the row's
// widths measured once per distinct content. Picker entries are built only when a picker opens.
// Main thread only.
class FiltersToolbarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page")
    Q_PROPERTY(QString viewTitle READ viewTitle NOTIFY changed)
    // What a screen reader calls the bar.
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(bool viewOn READ viewOn NOTIFY changed)
    Q_PROPERTY(bool flaggedOn READ flaggedOn NOTIFY changed)
    Q_PROPERTY(bool overdueOn READ overdueOn NOTIFY changed)
    Q_PROPERTY(QString tagTitle READ tagTitle NOTIFY changed)
    Q_PROPERTY(bool tagOn READ tagOn NOTIFY changed)
    Q_PROPERTY(bool tagEnabled READ tagEnabled NOTIFY changed)
    Q_PROPERTY(QString tagHelp READ tagHelp NOTIFY changed)
    Q_PROPERTY(QString containerTitle READ containerTitle NOTIFY changed)
    Q_PROPERTY(bool containerOn READ containerOn NOTIFY changed)
    Q_PROPERTY(bool showsClear READ showsClear NOTIFY changed)
    Q_PROPERTY(bool showsGrouping READ showsGrouping NOTIFY changed)
    Q_PROPERTY(bool grouped READ grouped NOTIFY changed)
    Q_PROPERTY(bool glyphsOnly READ glyphsOnly NOTIFY changed)
    // The measuring copies are laid out while the current content has no complete pair of widths.
    Q_PROPERTY(bool measuring READ measuring NOTIFY changed)
    // Names the content the measuring copies were built for; they report their widths under it.
    Q_PROPERTY(int measureKey READ measureKey NOTIFY changed)
    Q_PROPERTY(QString openPicker READ openPickerName NOTIFY changed)
    // The open picker's list; none while no picker of this page is open.
    Q_PROPERTY(vorlenk::PickerList* pickerList READ pickerList NOTIFY changed)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY changed)
    Q_PROPERTY(QString summaryNumber READ summaryNumber NOTIFY changed)
    Q_PROPERTY(QString summarySentence READ summarySentence NOTIFY changed)
    Q_PROPERTY(QString viewLabel READ viewLabel CONSTANT)
    Q_PROPERTY(QString tagLabel READ tagLabel CONSTANT)
    Q_PROPERTY(QString containerLabel READ containerLabel CONSTANT)
    Q_PROPERTY(QString flaggedTitle READ flaggedTitle CONSTANT)
    Q_PROPERTY(QString overdueTitle READ overdueTitle CONSTANT)
    Q_PROPERTY(QString groupingTitle READ groupingTitle CONSTANT)
    Q_PROPERTY(QString clearTitle READ clearTitle CONSTANT)

public:
    // Points kept free beside the glyph-only row before the toggles drop their titles.
    static constexpr double groupingReserve = 108;
    static constexpr double plainReserve = 72;

    FiltersToolbarModel(std::optional<ViewPage> page, CommandContext& actions, WindowNavigation& navigation,
                        QObject* parent = nullptr);
    ~FiltersToolbarModel() override;

    // --- The rules, pure

    // Project, area, tag and collection pages group by status; lists, plans and no item do not.
    static bool isGroupingPage(const std::optional<SidebarItem>& item);
    // Titles while nothing is known or the row fits (the full width rounded up) or the glyph-only row
    // fits with the reserve to spare; glyphs only below that.
    static bool showsGlyphsOnly(double availableWidth, const FilterStripMetrics::Widths& widths,
                                bool groupingPage);
    static QString viewTitle(ViewFilter filter);
    // The tag picker is off on the Tags view while a tag is selected in its sidebar: that page shows one
    // tag already.
    static bool tagPickerDisabled(AppView view, const std::optional<ID<Tag>>& selectedTag);
    // The chosen tag's name, or none (a tag the store no longer has is none too).
    static std::optional<QString> chosenTagName(const ListFilters& filters, const WorkspaceStore& store);
    // The project's name when one is set (none when the store lacks it; the area is then not asked),
    // else the area's name, else none.
    static std::optional<QString> containerName(const ListFilters& filters, const WorkspaceStore& store);
    static std::optional<ContainerFilter> containerSelection(const ListFilters& filters);
    // The window's filters after a pick in the area-or-project picker: a project clears the area, an
    // area clears the project, anywhere clears both.
    static ListFilters withContainer(ListFilters filters, const std::optional<ContainerFilter>& picked);

    // --- State

    // The filters of the bar's page (the window's without a page).
    ListFilters filters() const;
    FilterStripMetrics::Key stripKey() const;
    double availableWidth() const { return availableWidth_; }
    const FilterStripMetrics::Measured& measured() const { return measured_; }
    const std::optional<FilterSummary>& summary() const { return summary_; }
    PickerList* pickerList() const { return pickerList_; }

    QString viewTitle() const { return viewTitle(filters().viewFilter); }
    static QString accessibleName();
    bool viewOn() const { return filters().viewFilter != ViewFilter::all; }
    bool flaggedOn() const { return filters().flaggedOnly; }
    bool overdueOn() const { return filters().overdueOnly; }
    QString tagTitle() const;
    bool tagOn() const;
    bool tagEnabled() const;
    QString tagHelp() const;
    QString containerTitle() const;
    bool containerOn() const;
    bool showsClear() const { return filters().isActive(); }
    bool showsGrouping() const;
    bool grouped() const;
    bool glyphsOnly() const;
    bool measuring() const { return !FilterStripMetrics::cache().contains(stripKey()); }
    int measureKey() const { return measureKey_; }
    QString openPickerName() const;
    bool hasSummary() const;
    QString summaryNumber() const;
    QString summarySentence() const;

    static QString viewLabel();
    static QString tagLabel();
    static QString containerLabel();
    static QString flaggedTitle();
    static QString overdueTitle();
    static QString groupingTitle();
    static QString clearTitle();

    // --- Gestures

    // Opens the picker, or closes it when it is open.
    Q_INVOKABLE void togglePicker(const QString& kind);
    // The picker's surface was dismissed without a pick.
    Q_INVOKABLE void closePicker(const QString& kind);
    Q_INVOKABLE void setFlagged(bool on);
    Q_INVOKABLE void setOverdue(bool on);
    Q_INVOKABLE void setGrouped(bool on);
    Q_INVOKABLE void clearFilters();
    // Picks by value in the open picker (the value of its list's entry).
    void pickView(ViewFilter filter);
    void pickTag(const std::optional<ID<Tag>>& tag);
    void pickContainer(const std::optional<ContainerFilter>& container);
    // The width the strip was given.
    Q_INVOKABLE void reportAvailableWidth(double width);
    // A measuring copy's width, with titles or with glyphs only, under the content it was built for.
    Q_INVOKABLE void recordWidth(int measureKey, bool glyphs, double width);
    // The inks of a flat control of the bar: its role ("plain", "select", "action") and state.
    Q_INVOKABLE QColor controlInk(const QString& role, bool on, bool enabled) const;
    Q_INVOKABLE QColor controlWash(const QString& role, bool on, bool pressed, bool hovered,
                                   bool enabled) const;

    // Reads everything afresh; notifies when anything shown changed.
    void refresh();

signals:
    void changed();

private:
    struct Shown;
    Shown shown() const;
    void openList(FilterPickerKind kind);
    void dropList();
    void applyPick(FilterPickerKind kind, const QVariant& value);
    std::optional<SidebarItem> item() const;

    std::optional<ViewPage> page_;
    CommandContext& actions_;
    WindowNavigation& navigation_;
    double availableWidth_ = 0;
    FilterStripMetrics::Measured measured_;
    QHash<int, FilterStripMetrics::Key> measureKeys_;
    int measureKey_ = 0;
    std::optional<FilterSummary> summary_;
    QPointer<PickerList> pickerList_;
    std::optional<FilterPickerKind> listKind_;
    std::unique_ptr<Shown> last_;
};

} // namespace vorlenk
