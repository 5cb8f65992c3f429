// What the engine tells or asks the person who runs it. The desktop program
// binds these to its boxes, wait box and progress bar; the command line to
// the terminal; tests to scripted answers. The engine never shows a window.
#pragma once

#include <functional>
#include <string>

namespace varnelux {

struct TFrontEnd {
    // The one Yes/No confirmation; without an answerer the answer is No.
    std::function<bool(const std::string& question)> AskYesNo;
    // A plain message box.
    std::function<void(const std::string& text)> ShowMessage;
    // The status-bar text.
    std::function<void(const std::string& text)> SetStatus;
    // Lines of the wait box during a run; ClearWait empties it.
    std::function<void(const std::string& line)> WaitLine;
    std::function<void()> ClearWait;
    // Progress bar position 0 … 100; a negative position hides the bar.
    std::function<void(int position)> Progress;
    // The 500 ms pause that lets a wait text be read.
    std::function<void()> Pause;
    // One line of the runtime comments (warnings list) of a run.
    std::function<void(const std::string& line)> RuntimeComment;
    // A front end that steers a series with annual input changes itself (the
    // command line, which has no input pages to go back to): called after
    // each year but the last with the year just computed and the input file
    // the next year will read; true computes that year. Without it the
    // person is asked between the years.
    std::function<bool(int year, const std::string& nextInput)> SeriesNextYear;

    bool Ask(const std::string& question) const { return AskYesNo ? AskYesNo(question) : false; }
    void Message(const std::string& text) const { if (ShowMessage) ShowMessage(text); }
    void Status(const std::string& text) const { if (SetStatus) SetStatus(text); }
    void Wait(const std::string& line) const { if (WaitLine) WaitLine(line); }
    void WaitClear() const { if (ClearWait) ClearWait(); }
    void SetProgress(int position) const { if (Progress) Progress(position); }
    void PauseBriefly() const { if (Pause) Pause(); }
    void Comment(const std::string& line) const { if (RuntimeComment) RuntimeComment(line); }
};

} // namespace varnelux
