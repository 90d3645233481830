import QtQuick
import QtQuick.Controls
import QtTest
import Enums
import Kit
import "content/Find.js" as Find

// The firmware loader panel over the program's own receiver model and a
// scripted receiver on 127.0.0.1: choosing an image, copying it into a
// folder, and the reboot that installs it followed by the reconnection.
Harness {
    id: root

    ReceiverPeer { id: receiver }

    Component {
        id: panelComponent

        Item {
            width: 420
            height: 900

            property alias panel: loader.item

            Loader {
                id: loader

                width: parent.width
                Component.onCompleted: setSource("qrc:/main/Qml/Razero/Tools/FwLoader.qml",
                                                 { "page": Enums.LastActivePage.Tools,
                                                   "model": receiver.razeroModel.tools.fwLoader })
            }
        }
    }

    TestCase {
        name: "FwLoader"
        when: windowShown

        function init() {
            root.reset()
            receiver.reset()
            root.communicationModel.razeroModel = receiver.razeroModel
            root.communicationModel.connectionModel = receiver.connectionModel
            root.settingsModel.family = "razero"
            root.settingsModel.mainToolbar.lastActivePage = Enums.LastActivePage.Tools
            verify(receiver.connectDevice())
            root.mainModel.connectDevice()
        }

        function cleanup() {
            receiver.disconnectDevice()
        }

        function makePanel() {
            const holder = createTemporaryObject(panelComponent, root.contentItem)
            tryVerify(() => holder.panel !== null)
            return holder.panel
        }

        function steps(panel) {
            return Find.all(panel, o => ("stage" in o) && ("model" in o))
        }

        // A non-visual object among an item's data that has this property.
        function dataWith(item, property) {
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i] && (property in item.data[i]))
                    return item.data[i]
            }
            return null
        }

        function popups(item) {
            const found = []
            for (let i = 0; i < item.data.length; ++i) {
                if (item.data[i] && item.data[i].modal !== undefined)
                    found.push(item.data[i])
            }
            return found
        }

        function file(name) {
            return receiver.folder.toString() + "/" + name
        }

        // Chooses the image as the file dialog would.
        function choose(panel, url) {
            const download = steps(panel)[0]
            const dialog = dataWith(download, "nameFilters")
            compare(dialog.nameFilters, ["Razero firmware file (*.img.gz)", "All files (*.*)"])
            dialog.currentFile = url
            dialog.accepted()
        }

        // Copies the image into folder as the folder dialog would.
        function upload(panel, folder) {
            const step = steps(panel)[1]
            const dialog = dataWith(step, "acceptLabel")
            dialog.open()
            tryCompare(dialog, "visible", true)
            dialog.selectedFolder = folder
            dialog.accept()
            tryCompare(root.contentItem, "enabled", true)
            return popups(step)[0]
        }

        // Qt's own folder dialog as the user works it: it shows the folder
        // above the drive; one click on the drive's folder, then the accept
        // button. The dialog still shows the folder above, the drive is the
        // one chosen: the image lands in the drive.
        function test_uploadIntoTheFolderClicked() {
            const panel = makePanel()
            const image = file("fw.img.gz")
            verify(receiver.writeFile(image, "image bytes"))
            choose(panel, image)
            const step = steps(panel)[1]
            tryVerify(() => step.visible)
            const above = receiver.folder.toString() + "/media"
            const drive = above + "/RZDRIVE"
            verify(receiver.makeFolder(above))
            verify(receiver.makeFolder(drive))
            const dialog = dataWith(step, "acceptLabel")
            dialog.currentFolder = above
            const button = Find.item(step, o => o.text === "Upload" && ("flat" in o))
            // The copy dialog of the choice may still be leaving: the
            // button is pressed in code.
            button.clicked()
            tryCompare(dialog, "visible", true)
            const window = root.Window.window
            // The folder's row in the dialog's list, once the list is read.
            let row = null
            tryVerify(() => {
                row = Find.item(window.contentItem, o => ("file" in o) && ("highlighted" in o) && o.visible
                                                        && String(o.file).endsWith("/RZDRIVE"))
                return row !== null
            }, 5000, "the drive's folder listed")
            waitForRendering(row)
            mouseClick(row)
            const accept = Find.item(window.contentItem, o => o.text === "Save" && ("flat" in o) && o.visible
                                                             && o !== button)
            verify(accept !== null)
            mouseClick(accept)
            tryCompare(dialog, "visible", false)
            compare(String(dialog.currentFolder), above, "the dialog shows the folder above")
            tryVerify(() => receiver.fileExists(drive + "/fw.img.gz"), 5000, "copied into the drive")
            compare(receiver.readFile(drive + "/fw.img.gz"), "image bytes")
            verify(!receiver.fileExists(above + "/fw.img.gz"))
            tryCompare(root.contentItem, "enabled", true)
        }

        // Only step 1 until an image is chosen; then steps 2 and 3, 20 px
        // apart, and the panel ends with step 3.
        function test_stepsFollowTheChoice() {
            const panel = makePanel()
            const found = steps(panel)
            compare(found.length, 3)
            verify(!found[1].visible && !found[2].visible)
            compare(panel.height, 10 + found[0].height)
            compare(found[0].children[0].text,
                    "1. Select image arhive file on your disk. Make sure the file matches your receiver model.")

            const image = file("fw 1.img.gz")
            verify(receiver.writeFile(image, "image bytes 0123456789"))
            choose(panel, image)
            tryVerify(() => found[1].visible && found[2].visible)
            compare(found[1].y, found[0].y + found[0].height + 20)
            compare(found[2].y, found[1].y + found[1].height + 20)
            compare(panel.height, found[2].y + found[2].height)
            const header = Find.item(found[1], o => ("fontShift" in o) && o.fontShift === 8)
            compare(header.text, "fw 1.img.gz\n(22 B)")
            const popup = popups(found[0])[0]
            tryCompare(popup, "visible", false)
            compare(found[2].children[0].color, Qt.color("red"))
        }

        // The chosen image arrives byte for byte in the folder; its own
        // folder is refused.
        function test_copyIntoAFolder() {
            const panel = makePanel()
            const image = file("fw.img.gz")
            let body = ""
            for (let i = 0; i < 4000; ++i)
                body += String.fromCharCode(32 + i % 90)
            verify(receiver.writeFile(image, body))
            choose(panel, image)
            tryVerify(() => steps(panel)[1].visible)

            const target = receiver.folder.toString() + "/drive"
            verify(receiver.makeFolder(target))
            const dialog = upload(panel, target)
            tryCompare(dialog, "visible", false)
            tryCompare(receiver, "errors", [])
            tryVerify(() => receiver.fileExists(target + "/fw.img.gz"))
            compare(receiver.readFile(target + "/fw.img.gz"), body)

            const errors = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"error\" }", root)
            errors.target = panel.model
            const same = upload(panel, receiver.folder.toString() + "/")
            tryCompare(same, "visible", false)
            tryCompare(errors, "count", 1)
            compare(errors.signalArguments[0][0], "The file cannot be copied to the same directory")
            compare(receiver.readFile(image), body)
        }

        // Cancel says the copy was interrupted.
        function test_cancelText() {
            const panel = makePanel()
            const dialog = popups(steps(panel)[0])[0]
            compare(dialog.cancelText, "Copying interrupted by user")
        }

        // "Reboot Receiver": the status line is cleared, the reset line goes
        // out, and a second later the port is closed and the connection
        // reopened after 140 s.
        function test_rebootInstallsTheImage() {
            const panel = makePanel()
            const image = file("fw.img.gz")
            verify(receiver.writeFile(image, "x"))
            choose(panel, image)
            const reset = steps(panel)[2]
            tryVerify(() => reset.visible)
            root.mainModel.error("earlier")
            receiver.clearSent()
            // The step lies below the window's edge: the button is pressed
            // through its signal.
            Find.item(reset, o => o.text === "Reboot Receiver" && ("pressed" in o)).clicked()
            const confirm = popups(reset)[0]
            tryCompare(confirm, "opened", true)
            compare(confirm.contentItem.children[1].text, "Are you sure to reboot the receiver?")
            const yes = Find.item(confirm.contentItem, o => o.text === "Yes")
            mouseClick(yes)
            tryCompare(receiver, "sent", ["$RESET$RESET,RAZERO\r\n"])
            compare(root.mainModel.messages, [""])
            compare(root.mainModel.calls, [])
            tryVerify(() => root.mainModel.calls.length === 2, 3000)
            compare(root.mainModel.calls, ["closeCurrentPort", "reconnectEx(140)"])
            compare(root.settingsModel.mainToolbar.lastActivePage, Enums.LastActivePage.Connect)
        }

        // "No" sends nothing.
        function test_noSendsNothing() {
            const panel = makePanel()
            verify(receiver.writeFile(file("fw.img.gz"), "x"))
            choose(panel, file("fw.img.gz"))
            const reset = steps(panel)[2]
            tryVerify(() => reset.visible)
            receiver.clearSent()
            Find.item(reset, o => o.text === "Reboot Receiver" && ("pressed" in o)).clicked()
            const confirm = popups(reset)[0]
            tryCompare(confirm, "opened", true)
            mouseClick(Find.item(confirm.contentItem, o => o.text === "No"))
            tryCompare(confirm, "visible", false)
            wait(50)
            compare(receiver.sent, [])
        }
    }
}
