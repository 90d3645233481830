import QtQuick
import "." as TCommandLine

// The command line of the Razero and Zavo receivers: every command ends with
// CR LF.
TCommandLine.Line {
    forceCRLF: true
}
