#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkUI/Navigation/NavigationStore.h"

namespace vorlenk {

void NavigationStore::schedulePersist() {
    persistScheduled_ = true;
    // Once the window's place has been still for a while: a run of clicks is written once, and the write
    // (the whole preferences file, down to the disk) stays out of the frames that answer them. The
    // debounce belongs to the store: a store that is gone writes nothing (the program writes what is
    // pending as it quits).
    persistTurn_.schedule(persistDelay_, [this] { persistIfScheduled(); });
}

void NavigationStore::setPersistDelay(std::chrono::milliseconds delay) {
    persistDelay_ = delay;
}

void NavigationStore::persistIfScheduled() {
    if (!persistScheduled_)
        return;
    persistScheduled_ = false;
    persistTurn_.cancel();
    ++persistCount_;
    const SignpostInterval interval(QStringLiteral("navigation.persist"));
    persist();
}

void NavigationStore::persist() {
    persistedState().save(*defaults_);
}

PersistedNavigation NavigationStore::persistedState() const {
    PersistedNavigation state;
    state.currentView = shownView_;
    state.selections = selections_;
    state.collapsedAreas = collapsedAreas_;
    state.collapsedProjects = collapsedProjects_;
    state.collapsedTaskIds = collapsedTaskIds_;
    state.expandedProjectDetails = expandedProjectDetails_;
    state.expandedAreaDetails = expandedAreaDetails_;
    state.filters = filters_;
    state.focusAreaId = focusAreaId_;
    state.expandedTags = expandedTags_;
    state.showsUpcomingReviews = showsUpcomingReviews_;
    state.logbookDateFilter = logbookDateFilter_;
    state.compactColumns = compactColumns_;
    state.listTopRows = listTopRows_;
    state.expandedTaskId = expandedTaskId_;
    state.gtdStatusGrouped = gtdStatusGrouped_;
    state.taskViewId = taskViewId_;
    state.taskViewOrigin = taskViewOrigin_;
    return state;
}

} // namespace vorlenk
