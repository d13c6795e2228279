#pragma once

// Connects the main window to calendar publishing: Fil → "Publiser til kalender…", a run of
// the publisher after every change of the schedule and one at start (the password read from the
// desktop's secret store first), the outcome in a label of the status bar.

namespace rv {

class TfrmHoved;
class TCalendarPublisher;

TCalendarPublisher* AttachCalendarPublisher(TfrmHoved& window);

}  // namespace rv
