#pragma once

// The application's hint hide pause: how long a tool tip stays up before it hides by itself.
// Qt has no such setting of its own (it keeps a tip up for a time that grows with the tip's
// length); while a pause is set, every tool tip of the application is shown for that long. The
// about box sets 10 seconds so that its long credits text can be read whole.

namespace rv {

// The pause in milliseconds; 0 for Qt's own timing.
int HintHidePause();
void SetHintHidePause(int ms);

// Sets a pause for the life of the scope and puts back the one before.
class HintPauseScope {
public:
    explicit HintPauseScope(int ms);
    ~HintPauseScope();
    HintPauseScope(const HintPauseScope&) = delete;
    HintPauseScope& operator=(const HintPauseScope&) = delete;

private:
    int saved_;
};

}  // namespace rv
