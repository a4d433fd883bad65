/*
 * Selects the list first and then asks for the window; without a presenter the selection still
 * happens and no error is thrown.
 */
#include "VorlenkIntents/ShowListIntent.h"

#include "VorlenkIntents/IntentError.h"
#include "VorlenkIntents/IntentHost.h"

namespace vorlenk {

void ShowListIntent::perform() const {
    IntentPerforming* performer = IntentHost::performer();
    if (!performer)
        throw IntentError(IntentError::Case::workspaceUnavailable);
    performer->showList(gtdList(list));
    if (const MainWindowPresenting* presenter = IntentHost::presenter())
        presenter->presentMainWindow();
}

} // namespace vorlenk
