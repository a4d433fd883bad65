/*
 * Builds the object behind the move page or the repeat editor page of a ghost menu and wires its
 * answers back to that menu. The menu's ghost supplies the slot and the template id, and the
 * context supplies today and the calendar.
 */
#include "VorlenkUI/TaskList/GhostMenuPages.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Popovers/SurfaceCalendarModel.h"
#include "VorlenkUI/RepeatEditor/RepeatEditorHost.h"

#include <QPointer>

namespace vorlenk {

QObject* GhostMenuPages::make(CommandContext& context, SeriesCommands& series, GhostMenu& menu,
                              GhostMenuState::Page page) {
    // The callbacks run after this function has returned, possibly when the menu is already
    // destroyed. The QPointer turns null then and the answer is dropped, where a captured
    // reference would dangle.
    const QPointer<GhostMenu> answering(&menu);
    switch (page) {
    case GhostMenuState::Page::menu:
        return nullptr;
    case GhostMenuState::Page::move:
        return new SurfaceCalendarModel(menu.ghost().slot, context.store().today(), context.calendar(),
                                        [answering](const DayDate& day) {
                                            if (answering)
                                                answering->pick(day);
                                        });
    case GhostMenuState::Page::repeatEditor:
        // The four callbacks are matched by position: save, stop, remove, cancel. The last three
        // have the same signature, so swapping them would still compile and do the wrong thing.
        // release() gives up the smart pointer's ownership, so the caller must take over the
        // returned object.
        return RepeatEditorHost::host(context, series, menu.ghost().templateId,
                                      {
                                          [answering](const RecurrenceRule& rule) {
                                              if (answering)
                                                  answering->save(rule);
                                          },
                                          [answering] {
                                              if (answering)
                                                  answering->stop();
                                          },
                                          [answering] {
                                              if (answering)
                                                  answering->remove();
                                          },
                                          [answering] {
                                              if (answering)
                                                  answering->cancel();
                                          },
                                      })
            .release();
    }
    // Reached only for a value outside the enumerators handled above.
    return nullptr;
}

} // namespace vorlenk
