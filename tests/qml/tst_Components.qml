import QtQuick
import QtQuick.Controls
import QtTest
import Kit

// Every component of the library is created offscreen, inside the harness
// window, with stand-in data and without a single warning.
Harness {
    id: root

    RecordingChoice {
        id: choice
        name: "Mode"
        values: ["A", "B"]
        index: 0
    }
    RecordingSection { id: section }
    RecordingList {
        id: messages
        roles: ["group", "name", "description", "selected"]
        rows: [{ group: "NMEA", name: "GGA", description: "Fix", selected: false }]
    }
    RecordingPosition { id: position }
    StackView { id: stack; anchors.fill: parent }
    Component { id: pageComponent; Item {} }

    TestCase {
        name: "Components"
        when: windowShown

        function init() {
            root.reset()
        }

        function test_load_data() {
            const param = { name: "Name", value: "Value" }
            const block = "qrc:/main/Qml/Components/Text.qml"
            return [
                { tag: "Text", props: {} },
                { tag: "Title", props: { name: "Title" } },
                { tag: "Text/Cell", props: {} },
                { tag: "Text/Name", props: {} },
                { tag: "Text/Value", props: {} },
                { tag: "Text/Header", props: {} },
                { tag: "Text/Subtitle", props: {} },
                { tag: "Text/Selectable", props: { selected: true } },
                { tag: "Text/ToolTip", props: { header: "H", body: "B" } },
                { tag: "Text/Title", props: {} },
                { tag: "Text/Param", props: { param: param } },
                { tag: "Text/Param_eq", props: { param: param } },
                { tag: "Text/ParamDynHgt", props: { param: param } },
                { tag: "TextField", props: { value: "v" } },
                { tag: "TextField2", props: { value: 1.5 } },
                { tag: "TextField/Accepted", props: { value: "v" } },
                { tag: "TextField/Accepted2", props: { value: 2 } },
                { tag: "TextField/Edited", props: { value: "v" } },
                { tag: "TextField/Param", props: { param: param } },
                { tag: "TextField/Param2", props: { param: param, passwordMode: true } },
                { tag: "Switch", props: {} },
                { tag: "Switch/Param", props: { param: { name: "On", value: true } } },
                { tag: "Switch/ParamDynHgt", props: { param: { name: "On", value: false } } },
                { tag: "Toolbar/PageButton", props: { srcUp: "qrc:/assets/deleteU.svg", srcFocus: "qrc:/assets/deleteF.svg" } },
                { tag: "../Toolbar/PageButton", props: { srcUp: "qrc:/assets/eraseU.svg", srcFocus: "qrc:/assets/eraseF.svg" } },
                { tag: "TabBar", props: { model: [] } },
                { tag: "SwipeView", props: {} },
                { tag: "SwipeView/Item", props: { title: "Tab", component: pageComponent } },
                { tag: "ProgressBar", props: {} },
                { tag: "ProgressDialog", props: { title: "T", count: 10, current: 5 } },
                { tag: "SaveFileDialog", props: {} },
                { tag: "SaveFolderDialog", props: {} },
                { tag: "OpenFileDialog", props: {} },
                { tag: "SectionDelegate", props: {} },
                { tag: "SortedList/Header/Cell", props: { model: messages, index: 0, text: "Name" } },
                { tag: "SortedList/Toolbar/Total", props: { count: 3 } },
                { tag: "SortedList/Toolbar/Delete", props: { model: messages, modelFiles: messages } },
                { tag: "PageAction", props: { model: section, page: 1 } },
                { tag: "PageTitle", props: { name: "P", stack: stack } },
                { tag: "Page", props: { name: "P", stack: stack, source: block, props: {} } },
                { tag: "Block", props: { source: block, props: {} } },
                { tag: "Group/Block", props: { name: "G", source: block, props: {} } },
                { tag: "Group/List", props: { name: "G", source: block, props: {} } },
                { tag: "Group/Page", props: { name: "G", stack: stack, source: block, props: {} } },
                { tag: "Group/PageBlock", props: { name: "G", stack: stack, source: block, props: {} } },
                { tag: "ExpandedList", props: {} },
                { tag: "ExpandedList/Rows", props: {} },
                { tag: "ExpandedList/Title", props: { name: "S", expanded: false } },
                { tag: "ExpandedList/Actions", props: { page: 1, model: section } },
                { tag: "Button", props: { text: "B" } },
                { tag: "Button/Send", props: {} },
                { tag: "CheckBox", props: { text: "C" } },
                { tag: "ConfirmDialog", props: { title: "T", text: "Q" } },
                { tag: "ConfirmDialog/Text", props: {} },
                { tag: "ConfirmDialog/Title", props: {} },
                { tag: "ConfirmDialog/Button", props: {} },
                { tag: "ConfirmButton", props: { confirmText: "Q" } },
                { tag: "Enum/Cell", props: { model: choice, stack: stack } },
                { tag: "Enum/Page", props: { model: choice, stack: stack } },
                { tag: "Enum/Android/Page", props: { model: choice, stack: stack } },
                { tag: "Enum/List", props: { model: choice, stack: stack } },
                { tag: "Enum/Param", props: { model: choice, stack: stack } },
                { tag: "Enum/ParamDynHgt", props: { model: choice, stack: stack } },
                { tag: "MessageSet", props: { model: messages, stack: stack } },
                { tag: "MessageSet/Page", props: { model: messages } },
                { tag: "MessageSet/Header", props: { widthDescription: 100, widthName: 50 } },
                { tag: "Position", props: { model: position, stack: stack } },
                { tag: "Position/Geo", props: { model: position, stack: stack } },
                { tag: "Position/Geo/Row", props: { name: "Latitude", coord: position.lat, stack: stack } },
                { tag: "Position/Geo/Row/Degree", props: { coord: position.lat } },
                { tag: "Position/Geo/Row/Minute", props: { coord: position.lat } },
                { tag: "Position/Geo/Row/Second", props: { coord: position.lat } },
                { tag: "Position/Geo/Row/Sign", props: {} },
            ]
        }

        function test_load(data) {
            const url = "qrc:/main/Qml/Components/" + data.tag + ".qml"
            const component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, root.contentItem, data.props)
            verify(object !== null, url)
            wait(0)
        }
    }
}
