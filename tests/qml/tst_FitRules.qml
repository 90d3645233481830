import QtQuick
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Text" as CText
import "content/Fit.js" as Fit
import "content/FitExceptions.js" as FitExceptions

// The rules by which the fit walk lets a fault through: an exception lets
// through only the text it names and only the kind of fault it names; one
// that names no text or no kind lets nothing through, texts drawn over
// each other included; and every exception the walk uses names both.
Harness {
    id: root

    Component {
        id: fixture

        Item {
            width: 300
            height: 100

            // Elided: cut.
            C.Text {
                x: 0
                y: 0
                width: 40
                height: 30
                wrapMode: Text.NoWrap
                text: "a text far longer than its room"
            }

            // Drawn over each other.
            C.Text {
                x: 100
                y: 50
                width: 60
                height: 30
                text: "first"
            }

            C.Text {
                x: 110
                y: 50
                width: 60
                height: 30
                text: "second"
            }
        }
    }

    // A device line whose widest field the cell cuts in its middle.
    Component {
        id: shortenedLine

        Item {
            width: 130
            height: 100

            CText.Cell {
                line: "P6,CLIENT,rtk-caster.north-survey-network.example-geo.com,2101,1,ON"
            }
        }
    }

    TestCase {
        name: "FitRules"
        when: windowShown

        readonly property string cutText: "a text far longer than its room"
        readonly property string overlapText: "first & second"

        function init() {
            root.reset()
        }

        // What the walk reports of the fixture under these exceptions:
        // "kind: text" each, in a stable order.
        function reported(exceptions, component) {
            const page = createTemporaryObject(component || fixture, root.contentItem)
            return Fit.faults(page, exceptions).map(f => f.kind + ": " + f.text).sort()
        }

        // A cell that cuts a field of its device line shows less than the
        // line: a cut, named by the whole line.
        function test_shortenedLine_data() {
            const line = "P6,CLIENT,rtk-caster.north-survey-network.example-geo.com,2101,1,ON"
            const reason = "a reason"
            return [
                { tag: "nothing excepted", exceptions: [], left: ["cut: " + line] },
                { tag: "the text shown named", exceptions: [{ path: "Cell", text: /^[^]*\u2026[^]*$/, fault: "cut", reason: reason }],
                  left: ["cut: " + line] },
                { tag: "the line named", exceptions: [{ path: "Cell", text: line, fault: "cut", reason: reason }],
                  left: [] },
            ]
        }

        function test_shortenedLine(data) {
            compare(reported(data.exceptions, shortenedLine), data.left)
        }

        function test_nothingExcepted() {
            compare(reported([]), ["cut: " + cutText, "overlap: " + overlapText])
        }

        function test_exceptions_data() {
            const reason = "a reason"
            const both = ["cut: " + cutText, "overlap: " + overlapText]
            return [
                { tag: "no text", exceptions: [{ path: "Text", fault: "cut", reason: reason },
                                               { path: "Text", fault: "overlap", reason: reason }],
                  left: both },
                { tag: "no kind", exceptions: [{ path: "Text", text: cutText, reason: reason },
                                               { path: "Text", text: overlapText, reason: reason }],
                  left: both },
                { tag: "no reason", exceptions: [{ path: "Text", text: cutText, fault: "cut" }],
                  left: both },
                { tag: "another kind", exceptions: [{ path: "Text", text: cutText, fault: "painted", reason: reason },
                                                    { path: "Text", text: overlapText, fault: "cut", reason: reason }],
                  left: both },
                { tag: "another text", exceptions: [{ path: "Text", text: "a text", fault: "cut", reason: reason },
                                                    { path: "Text", text: "first", fault: "overlap", reason: reason }],
                  left: both },
                { tag: "another path", exceptions: [{ path: "Title", text: cutText, fault: "cut", reason: reason }],
                  left: both },
                { tag: "the cut text", exceptions: [{ path: "Text", text: cutText, fault: "cut", reason: reason }],
                  left: ["overlap: " + overlapText] },
                { tag: "the overlap", exceptions: [{ path: "Text & Text", text: overlapText, fault: "overlap", reason: reason }],
                  left: ["cut: " + cutText] },
                { tag: "a pattern of part of the text", exceptions: [{ path: "Text", text: /longer/, fault: "cut", reason: reason }],
                  left: both },
                { tag: "a pattern of the whole text", exceptions: [{ path: "Text", text: /^a text .* room$/, fault: "cut",
                                                                     reason: reason }],
                  left: ["overlap: " + overlapText] },
            ]
        }

        function test_exceptions(data) {
            compare(reported(data.exceptions), data.left)
        }

        // Every exception of the walk, at every size, names its text, its
        // kind of fault and its reason.
        function test_walkExceptionsNameWhatTheyLetThrough_data() {
            const rows = []
            for (const [set, list] of [["every size", FitExceptions.list], ["least window", FitExceptions.leastWindow]])
                list.forEach((e, i) => rows.push({ tag: set + " " + i + " " + e.path, exception: e }))
            return rows
        }

        function test_walkExceptionsNameWhatTheyLetThrough(data) {
            compare(Fit.invalid(data.exception), "")
        }
    }
}
