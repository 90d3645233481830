import QtQuick
import "../../../Terminal/CommandLine" as VCommandLine

// The Send button of the command line, at its right end.
VCommandLine.SendButton {
}
