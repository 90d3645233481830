import QtQuick
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Window
import QtTest
import Kit
import "qrc:/main/Qml/Components" as C
import "qrc:/main/Qml/Components/Button" as CButton
import "qrc:/main/Qml/Components/ConfirmDialog" as CConfirmDialog

// Buttons, the check box, the confirmation, progress and file dialogs.
Harness {
    id: root

    Component {
        id: buttonComponent
        C.Button { text: "Start" }
    }

    Component {
        id: sendComponent
        Item {
            property alias button: send
            width: 300
            height: 100
            CButton.Send { id: send }
        }
    }

    Component {
        id: checkComponent
        C.CheckBox { width: 200; height: 40 }
    }

    Component {
        id: confirmComponent
        C.ConfirmDialog {
            property var events: []
            title: "Remove All"
            text: "Are you sure to REMOVE ALL files in the list?"
            onConfirmed: events.push(opened ? "confirmed while open" : "confirmed after close")
        }
    }

    Component {
        id: confirmButtonComponent
        C.ConfirmButton {
            property int confirmations: 0
            text: "Reboot"
            confirmText: "Are you sure to REBOOT the receiver?"
            onConfirmed: confirmations++
        }
    }

    Component {
        id: progressComponent
        C.ProgressDialog {
            property int cancels: 0
            title: "file.bin"
            count: 100
            current: 25
            onCancel: cancels++
        }
    }

    TestCase {
        name: "Dialogs"
        when: windowShown

        function init() {
            root.reset()
        }

        function button(dialog, caption) {
            const items = dialog.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].text === caption)
                    return items[i]
            }
            return null
        }

        function test_button() {
            const control = createTemporaryObject(buttonComponent, root.contentItem)
            compare(control.height, 60)
            compare(control.font.pointSize, 14)
            compare(control.font.capitalization, Font.MixedCase)
            compare(control.leftPadding, 2)
            compare(control.rightPadding, 2)
            compare(control.roundedScale, 8)
            compare(control.background.radius, 8)
            compare(control.Material.elevation, 0)
            mousePress(control)
            compare(control.Material.elevation, 2)
            mouseRelease(control)
            compare(control.Material.elevation, 0)
            control.roundedScale = 4
            compare(control.background.radius, 4)
        }

        function test_sendButton() {
            const send = createTemporaryObject(sendComponent, root.contentItem).button
            compare(send.text, "Send")
            compare(send.width, 150)
        }

        function test_checkBox() {
            const box = createTemporaryObject(checkComponent, root.contentItem)
            compare(box.padding, 0)
            verify(box.clip)
            verify(box.font.bold)
            compare(String(box.Material.accent), "#2178dc")
            compare(box.indicator.x, box.leftPadding + (box.availableWidth - box.indicator.width) / 2,
                    "centred without a caption")
            box.text = "GPS"
            compare(box.indicator.x, box.leftPadding)
            compare(box.indicator.y, box.topPadding + (box.availableHeight - box.indicator.height) / 2)
        }

        function test_confirmDialogLayout() {
            const dialog = createTemporaryObject(confirmComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(dialog.parent, root.contentItem)
            compare(dialog.width, 400)
            compare(dialog.height, 200)
            fuzzyCompare(dialog.x, (root.contentItem.width - 400) / 2, 1)
            verify(dialog.modal)
            const title = dialog.contentItem.children[0]
            compare(title.height, 40)
            compare(title.font.pointSize, 16)
            verify(title.font.bold)
            const question = dialog.contentItem.children[1]
            compare(question.font.pointSize, 14)
            const no = button(dialog, "No")
            const yes = button(dialog, "Yes")
            compare(no.width, 110)
            compare(no.height, 46)
            compare(no.background.radius, 4)
            compare(no.x + no.width, dialog.availableWidth)
            compare(no.y + no.height, dialog.availableHeight)
            compare(yes.x + yes.width, no.x - 20)
            compare(yes.y, no.y)
            compare(question.y, title.y + title.height + 4)
            compare(question.y + question.height, no.y - 4)
            root.android = true
            compare(dialog.width, Screen.desktopAvailableWidth)
        }

        function test_confirmDialogAnswers_data() {
            return [
                { tag: "Yes", action: "yes", events: ["confirmed after close"] },
                { tag: "No", action: "no", events: [] },
                { tag: "Escape", action: "escape", events: [] },
                { tag: "press outside", action: "outside", events: [] },
            ]
        }

        function test_confirmDialogAnswers(data) {
            const dialog = createTemporaryObject(confirmComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            if (data.action === "yes")
                mouseClick(button(dialog, "Yes"))
            else if (data.action === "no")
                mouseClick(button(dialog, "No"))
            else if (data.action === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(root, 5, 5)
            tryCompare(dialog, "visible", false)
            compare(dialog.events, data.events)
        }

        function test_longQuestionElides() {
            const dialog = createTemporaryObject(confirmComponent, root)
            dialog.text = "word ".repeat(200)
            dialog.open()
            tryCompare(dialog, "opened", true)
            const question = dialog.contentItem.children[1]
            verify(question.truncated)
            verify(question.lineCount > 1)
        }

        function test_confirmButton() {
            const control = createTemporaryObject(confirmButtonComponent, root.contentItem)
            let dialog = null
            for (let i = 0; i < control.data.length; ++i) {
                if (control.data[i].modal !== undefined)
                    dialog = control.data[i]
            }
            mouseClick(control)
            tryCompare(dialog, "opened", true)
            compare(dialog.contentItem.children[0].text, "Reboot")
            compare(dialog.contentItem.children[1].text, "Are you sure to REBOOT the receiver?")
            mouseClick(button(dialog, "No"))
            tryCompare(dialog, "visible", false)
            compare(control.confirmations, 0)
            control.text = "Shutdown"
            mouseClick(control)
            tryCompare(dialog, "opened", true)
            compare(dialog.contentItem.children[0].text, "Shutdown")
            mouseClick(button(dialog, "Yes"))
            tryCompare(dialog, "visible", false)
            compare(control.confirmations, 1)
        }

        function test_progressDialog() {
            root.mainModel.error("an earlier error")
            const dialog = createTemporaryObject(progressComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(root.mainModel.lastError, "", "opening clears the status line")
            compare(dialog.width, 400)
            compare(dialog.height, 200)
            compare(dialog.closePolicy, Popup.NoAutoClose)
            const cancel = button(dialog, "Cancel")
            compare(cancel.width, 120)
            compare(cancel.Material.elevation, 0)
            mouseClick(cancel)
            compare(dialog.cancels, 1)
            compare(root.mainModel.lastError, "Downloading interrupted by user")
            verify(dialog.opened, "only its user closes it")
            keyClick(Qt.Key_Escape)
            mouseClick(root, 5, 5)
            wait(50)
            verify(dialog.opened, "Escape and presses outside leave it open")
            dialog.close()
        }

        // The status text of a cancel says what was interrupted.
        function test_progressCancelText() {
            const dialog = createTemporaryObject(progressComponent, root, { cancelText: "Removing interrupted by user" })
            dialog.open()
            tryCompare(dialog, "opened", true)
            mouseClick(button(dialog, "Cancel"))
            compare(dialog.cancels, 1)
            compare(root.mainModel.lastError, "Removing interrupted by user")
            dialog.close()
        }

        function test_progressValues_data() {
            return [
                { tag: "count 0", count: 0, current: 0, position: 0 },
                { tag: "above count", count: 10, current: 15, position: 1 },
                { tag: "over 2 GiB", count: 6e9, current: 3e9, position: 0.5 },
            ]
        }

        function test_progressValues(data) {
            const dialog = createTemporaryObject(progressComponent, root, { count: data.count, current: data.current })
            dialog.open()
            tryCompare(dialog, "opened", true)
            const bar = dialog.contentItem.children[1]
            compare(bar.height, 25)
            fuzzyCompare(bar.position, data.position, 1e-9)
            dialog.close()
        }

        function test_progressWithoutCancel() {
            const dialog = createTemporaryObject(progressComponent, root, { visibleCancel: false })
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(dialog.height, 80)
            const bar = dialog.contentItem.children[1]
            compare(bar.y + bar.height, dialog.availableHeight - 4)
            verify(!button(dialog, "Cancel").visible)
            dialog.close()
        }

        function test_fileDialogsLockContent_data() {
            return [
                { tag: "OpenFileDialog", label: "Open" },
                { tag: "SaveFileDialog", label: "Save" },
                { tag: "SaveFolderDialog", label: "Save" },
            ]
        }

        function test_fileDialogsLockContent(data) {
            const component = Qt.createComponent("qrc:/main/Qml/Components/" + data.tag + ".qml")
            const dialog = createTemporaryObject(component, root)
            compare(dialog.acceptLabel, data.label)
            compare(dialog.modality, Qt.ApplicationModal)
            compare(dialog.parent, root.contentItem)
            dialog.open()
            tryCompare(root.contentItem, "enabled", false)
            dialog.reject()
            tryCompare(root.contentItem, "enabled", true)
        }
    }
}
