#pragma once

#include "VorlenkUI/Navigation/NavigationPlace.h"

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// The back and forward history of one window, in memory only. A visit makes a place current and pushes
// the previous one onto the back list (at most `limit` places are kept) and forgets the forward list;
// stepping back or forward moves one place between the lists. Assignments notify only on a real change.
// Main thread only.
class NavigationHistory : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY backChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY forwardChanged)

public:
    static constexpr qsizetype limit = 50;

    explicit NavigationHistory(QObject* parent = nullptr) : QObject(parent) {}

    // Oldest first, the most recent last.
    const std::vector<NavigationPlace>& back() const { return back_; }
    // The next place last.
    const std::vector<NavigationPlace>& forward() const { return forward_; }
    const std::optional<NavigationPlace>& current() const { return current_; }
    bool canGoBack() const { return !back_.empty(); }
    bool canGoForward() const { return !forward_.empty(); }

    // A visit is waiting to be recorded at the end of the current burst of changes.
    bool visitScheduled = false;

    // Records that the place is now shown; visiting the current place records nothing.
    void visit(const NavigationPlace& place);
    // The place stepped to; none (and nothing changed) at either end.
    std::optional<NavigationPlace> goBack();
    std::optional<NavigationPlace> goForward();
    // Drops the places the predicate picks from both lists; neighbours made equal by the removal become
    // one, and a last entry equal to the current place goes too. The current place stays.
    void remove(const std::function<bool(const NavigationPlace&)>& where);

signals:
    void backChanged();
    void forwardChanged();
    void currentChanged();

private:
    void setBack(std::vector<NavigationPlace> places);
    void setForward(std::vector<NavigationPlace> places);
    void setCurrent(std::optional<NavigationPlace> place);
    std::vector<NavigationPlace> pruned(const std::vector<NavigationPlace>& places,
                                        const std::function<bool(const NavigationPlace&)>& where) const;

    std::vector<NavigationPlace> back_;
    std::vector<NavigationPlace> forward_;
    std::optional<NavigationPlace> current_;
};

} // namespace vorlenk
