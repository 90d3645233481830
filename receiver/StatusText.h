#pragma once

#include <QString>

#include <functional>

namespace receiver {

// A status-line text that the program builds in the language shown now,
// kept with the way it was built (its source text and its arguments), so
// that after a language switch the status line can show the same message in
// the new language. The last few texts made are kept; a text made elsewhere
// (a port's own error, a device's words) is shown as it came. GUI thread
// only.
class StatusText
{
public:
    using Build = std::function<QString()>;

    // The text as `build` makes it now; the build is kept for that text.
    static QString made(Build build);
    // The same message as `text` built again in the language shown now, or
    // `text` itself where no kept build made it.
    static QString again(QString const& text);
    // How `text` is built again in the language shown now: by the kept
    // build that made it, else from the noted source that gives it (as
    // `posted` finds it), else as it came. For a text made of parts, each
    // built anew.
    static Build buildOf(QString const& text);

    // From now on the source of every text the program translates is noted
    // (by a translator asked before the others that translates nothing), so
    // that `posted` finds what a view's text was translated from. Once, with
    // the application object made.
    static void noteSources();
    // A text put on the status line (a view's qsTr, a model's tr, with or
    // without arguments): unless a kept build made it, the noted source
    // that gives it in the language shown now becomes its build, so that
    // `again` translates it anew from that source, with each argument that
    // a noted source gives as well (Qt's error in a text of the program's).
    // A text no source gives stays as it came.
    static void posted(QString const& text);
};

} // namespace receiver
