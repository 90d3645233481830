import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Enums
import communication.Model
import Kit
import "content/Find.js" as Find
import "jevanoParams/Fixture.js" as F
import "qrc:/main/Qml/Jevano" as Jevano
import "qrc:/main/Qml/Jevano/ReceiverParams" as VReceiverParams
import "qrc:/main/Qml/Android/Jevano" as AJevano

// The Jevano receiver parameters page over a strict stand-in of the
// receiver model: the three columns and the data link panel, the portrait
// tabs, the measurement rows, the data link table and the reset button.
Harness {
    id: root

    readonly property int pageParams: Enums.LastActivePage.ReceiverParams

    Item {
        id: frame

        // The page takes its parent less 1 on every side: 908 x 599 inside.
        width: 910
        height: 601
    }

    Component {
        id: desktopComponent
        Jevano.ReceiverParams {
            page: root.pageParams
            modelJevano: CommunicationModel.jevanoModel
        }
    }

    Component {
        id: portraitComponent
        AJevano.ReceiverParams {
            page: root.pageParams
            modelJevano: CommunicationModel.jevanoModel
        }
    }

    Component {
        id: portraitMeasComponent
        AJevano.Meas {
            width: 400
            height: 700
            page: root.pageParams
            modelJevano: CommunicationModel.jevanoModel
        }
    }

    Component {
        id: dataLinkComponent
        VReceiverParams.DataLink {
            width: 900
            height: 300
            page: root.pageParams
            model: CommunicationModel.jevanoModel.dataLink
        }
    }

    Component {
        id: resetComponent
        VReceiverParams.ResetButton {
            width: 200
            modelJevano: CommunicationModel.jevanoModel
        }
    }

    TestCase {
        id: test

        name: "JevanoReceiverParams"
        when: windowShown

        property var jevano: null

        function init() {
            root.reset()
            frame.width = 910
            frame.height = 601
            jevano = StandIns.build("jevano")
            CommunicationModel.jevanoModel = jevano.root
            root.modelMainToolbar.lastActivePage = root.pageParams
        }

        function cleanup() {
            compare(jevano.violations, [])
        }

        function desktop() {
            const page = createTemporaryObject(desktopComponent, frame)
            waitForRendering(page)
            return page
        }

        function panel(page, name) {
            return Find.item(page, o => o.name === name && ("source" in o) && ("props" in o))
        }

        function link(port) {
            return { port: port, decoder: "RTCM3", refStation: "12", time: "1", good: "240", bad: "0",
                     quality: "100", latency: "0.4", period: "1" }
        }

        function test_columns() {
            const page = desktop()
            compare(page.width, 908)
            compare(page.height, 599)
            compare(page.widthPanel, 300)
            const meas = panel(page, "Measurements")
            const dataLink = panel(page, "Data Link")
            const communication = panel(page, "Communication")
            const survey = panel(page, "Survey")
            compare([meas.x, communication.x, survey.x], [0, 304, 608])
            compare([meas.width, communication.width, survey.width], [300, 300, 300])
            compare([meas.y, communication.y, survey.y], [1, 1, 1])
            compare(communication.y + communication.height, 598)
            compare(survey.y + survey.height, 598)
            verify(meas.dynamicHeight)
            verify(!communication.dynamicHeight)
            verify(!survey.dynamicHeight)

            // No data links: no panel, the measurements reach down.
            verify(!dataLink.visible)
            compare(meas.y + meas.height, 598)
            // The table is there all the same.
            verify(Find.item(dataLink, o => ("widthPort" in o) && ("heightCell" in o)) !== null)

            verify(jevano.rows("dataLink", [link("A")]))
            verify(dataLink.visible)
            compare(dataLink.x, 0)
            compare(dataLink.width, 300)
            compare(dataLink.height, 0.3 * 598)
            compare(dataLink.y + dataLink.height, 598)
            compare(meas.y + meas.height, dataLink.y - 4)

            verify(jevano.rows("dataLink", []))
            verify(!dataLink.visible)
            compare(meas.y + meas.height, 598)
        }

        // A full-width page on a wide screen: three equal columns with the
        // gaps between them, from edge to edge.
        function test_wideScreen() {
            if (Screen.width < 1920)
                skip("the run on a 1920 x 1080 screen checks this")
            frame.width = Screen.width
            frame.height = Screen.height - 80
            const page = desktop()
            const columns = ["Measurements", "Communication", "Survey"].map(name => panel(page, name))
            const width = (Screen.width - 2 - 8) / 3
            compare(columns.map(c => c.width), [width, width, width])
            compare(columns.map(c => c.x), [0, width + 4, 2 * width + 8])
            compare(columns[2].x + columns[2].width, page.width)
            verify(jevano.rows("dataLink", [link("A")]))
            const dataLink = panel(page, "Data Link")
            compare(dataLink.height, 0.3 * (page.height - 1))
        }

        function test_panelsGetTheirMembers() {
            const page = desktop()
            verify(panel(page, "Measurements").props.model === jevano.at("meas"))
            verify(panel(page, "Data Link").props.model === jevano.at("dataLink"))
            verify(panel(page, "Communication").props.model === jevano.at("params.connectivity"))
            verify(panel(page, "Survey").props.model === jevano.at("params.survey"))
            compare(panel(page, "Communication").source, "qrc:/main/Qml/Jevano/ReceiverParams/Communication.qml")
            for (const name of ["Measurements", "Data Link", "Communication", "Survey"])
                compare(panel(page, name).props.page, root.pageParams)
        }

        // The data link table pages while hidden: connecting reads the
        // links before the first row shows the panel.
        function test_pagingWhileHidden() {
            desktop()
            root.mainModel.connectDevice()
            compare(F.only(jevano.calls, "dataLink."), ["dataLink.update"])
            compare(F.only(jevano.calls, "meas."), ["meas.update"])
            compare(F.only(jevano.calls, "params.survey."), ["params.survey.update"])
            jevano.clearCalls()
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Terminal
            compare(F.only(jevano.calls, "dataLink."), ["dataLink.idle"])
            root.mainModel.disconnectDevice()
            compare(F.only(jevano.calls, "dataLink."), ["dataLink.idle", "dataLink.idle"])
        }

        function test_visibleOnItsPage() {
            const page = desktop()
            verify(page.visible)
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Files
            verify(!page.visible)
        }

        function swipeOf(page) {
            return Find.item(page, o => ("contentChildren" in o) && ("orientation" in o) && ("currentItem" in o)
                                        && !("model" in o))
        }

        function barOf(page) {
            return Find.item(page, o => ("contentChildren" in o) && ("model" in o) && ("currentItem" in o)
                                        && !("orientation" in o))
        }

        function test_portraitTab_data() {
            return [
                { tag: "measurements", stored: 0, shown: 0 },
                { tag: "communication", stored: 1, shown: 1 },
                { tag: "survey", stored: 2, shown: 2 },
                { tag: "beyond the tabs", stored: 3, shown: 0 },
                { tag: "far beyond", stored: 7, shown: 0 },
                { tag: "negative", stored: -1, shown: 0 },
            ]
        }

        function test_portraitTab(data) {
            root.settingsModel.pages.receiverParams = data.stored
            const page = createTemporaryObject(portraitComponent, frame)
            waitForRendering(page)
            const swipe = swipeOf(page)
            compare(swipe.count, 3)
            compare(swipe.currentIndex, data.shown)
            compare(barOf(page).currentIndex, data.shown)
            compare([0, 1, 2].map(i => swipe.contentChildren[i].title), ["Measurements", "Communication", "Survey"])
            // Every tab is created with the page.
            verify(Find.item(swipe.contentChildren[0], o => ("modelJevano" in o) && ("modelDataLink" in o)) !== null)
            verify(Find.item(swipe.contentChildren[2], o => ("source" in o)
                             && String(o.source) === "qrc:/main/Qml/Jevano/ReceiverParams/Survey.qml") !== null)
        }

        function test_portraitTabStored() {
            root.settingsModel.pages.receiverParams = 2
            const page = createTemporaryObject(portraitComponent, frame)
            waitForRendering(page)
            const swipe = swipeOf(page)
            compare(swipe.currentIndex, 2)
            barOf(page).currentIndex = 0
            compare(swipe.currentIndex, 0)
            compare(root.settingsModel.pages.receiverParams, 0)
            swipe.incrementCurrentIndex()
            compare(root.settingsModel.pages.receiverParams, 1)
        }

        function test_portraitMeas() {
            const tab = createTemporaryObject(portraitMeasComponent, frame)
            waitForRendering(tab)
            const block = Find.item(tab, o => ("dynamicHeight" in o) && ("source" in o))
            const area = Find.item(tab, o => o !== tab && o.height === 0.35 * 700)
            verify(block.dynamicHeight)
            verify(block.props.model === jevano.at("meas"))
            verify(!area.visible)
            compare(block.y, 0)
            compare(block.y + block.height, 698)
            const list = Find.item(area, o => ("widthPort" in o))
            verify(list !== null)

            verify(jevano.rows("dataLink", [link("A"), link("B")]))
            verify(area.visible)
            compare(area.y + area.height, 700)
            compare(block.y + block.height, area.y - 2)
            const subtitle = F.texts(area, "Data Link", Find)[0]
            compare(subtitle.height, 42)
            compare(list.y, 42)
            compare(list.y + list.height, area.height)
            verify(list.model === jevano.at("dataLink"))
            // The column keeps its rows' height and scrolls in the block.
            compare(block.contentHeight, 504)
        }

        function test_dataLinkColumns() {
            verify(jevano.rows("dataLink", [link("A"), { port: "B", decoder: "", refStation: "", time: "", good: "",
                                                         bad: "", quality: "", latency: "", period: "" }]))
            const list = createTemporaryObject(dataLinkComponent, frame)
            waitForRendering(list)
            compare(list.count, 2)
            const widths = ["widthPort", "widthDecoder", "widthRefStation", "widthTime", "widthGood", "widthBad",
                            "widthQuality", "widthLatency", "widthPeriod"].map(name => Math.round(list[name]))
            compare(widths, [120, 170, 90, 80, 120, 70, 90, 80, 80])
            compare(list.heightCell, 36)
            compare(list.headerItem.height, 36)
            compare(list.headerItem.width, 900)
            compare(String(list.headerItem.color), String(root.modelStyle.color.general.secondary))

            const header = F.items(list.headerItem.children)
            compare(header.map(cell => cell.text), ["Port", "Type", "Base", "ET", "RM", "CM", "LQ", "LT", "OP"])
            compare(header.map(cell => Math.round(cell.x)), [2, 122, 292, 382, 462, 582, 652, 742, 822])
            compare(header.map(cell => cell.y), header.map(() => -3))
            verify(header[0].font.bold)
            compare(header[0].color, header[1].color)
            compare(header[0].horizontalAlignment, Text.AlignLeft)
            compare(header.slice(1).map(cell => cell.toolTipHeader),
                    ["", "", "Elapsed Time, sec (ET)", "Received Messages (RM)", "Corrupt Messages (CM)",
                     "Link Quality, % (LQ)", "Link Latency, sec (LT)", "Output Period, sec (OP)"])
            compare(header.slice(1).map(cell => cell.toolTipBody),
                    ["", "", "time elapsed since receiving last message", "", "", "", "",
                     "output period of corrections being received from reference station"])

            const row = list.itemAtIndex(0)
            compare(row.height, 36)
            const cells = F.items(row.children)
            compare(cells.map(cell => cell.text), ["A", "RTCM3", "12", "1", "240", "0", "100", "0.4", "1"])
            compare(cells.map(cell => Math.round(cell.x)), [2, 122, 292, 382, 462, 582, 652, 742, 822])
            compare(cells[0].horizontalAlignment, Text.AlignLeft)
            compare(cells[1].horizontalAlignment, Text.AlignHCenter)
            const empty = F.items(list.itemAtIndex(1).children)
            compare(empty.map(cell => cell.text), ["B", "", "", "", "", "", "", "", ""])
            compare(empty.map(cell => Math.round(cell.x)), [2, 122, 292, 382, 462, 582, 652, 742, 822])
        }

        function test_dataLinkPaging() {
            const list = createTemporaryObject(dataLinkComponent, frame)
            compare(jevano.calls, [])
            root.mainModel.connectDevice()
            compare(jevano.calls, ["dataLink.update"])
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Satellites
            root.modelMainToolbar.lastActivePage = root.pageParams
            root.mainModel.disconnectDevice()
            compare(jevano.calls, ["dataLink.update", "dataLink.idle", "dataLink.update", "dataLink.idle"])
            root.modelMainToolbar.lastActivePage = Enums.LastActivePage.Connect
            root.modelMainToolbar.lastActivePage = root.pageParams
            compare(jevano.callCount("dataLink.update"), 2)
        }

        function measComponent() {
            const component = Qt.createComponent("qrc:/main/Qml/Jevano/ReceiverParams/Meas.qml")
            compare(component.status, Component.Ready, component.errorString())
            return component
        }

        function test_measRows_data() {
            return [
                { tag: "latitude", path: "meas.position.latitude", row: 0, share: 0.5 },
                { tag: "longitude", path: "meas.position.longitude", row: 1, share: 0.5 },
                { tag: "altitude", path: "meas.position.altitude", row: 2, share: 0.5 },
                { tag: "solution", path: "meas.position.solution", row: 3, share: 0.5 },
                { tag: "hrms", path: "meas.rms.hrms", row: 4, share: 0.3 },
                { tag: "vrms", path: "meas.rms.vrms", row: 5, share: 0.3 },
                { tag: "velocity", path: "meas.velocity.value", row: 6, share: 0.3 },
                { tag: "pdop", path: "meas.dop.pdop", row: 7, share: 0.5 },
                { tag: "hdop", path: "meas.dop.hdop", row: 8, share: 0.5 },
                { tag: "vdop", path: "meas.dop.vdop", row: 9, share: 0.5 },
                { tag: "time", path: "meas.time.value", row: 10, share: 0.5 },
                { tag: "date", path: "meas.date.value", row: 11, share: 0.5 },
            ]
        }

        function test_measRows(data) {
            const meas = createTemporaryObject(measComponent(), frame,
                                               { page: root.pageParams, model: jevano.at("meas") })
            meas.width = 400
            compare(meas.height, 504)
            const rows = Find.all(meas, o => ("param" in o) && ("widthValue" in o))
                .sort((a, b) => a.mapToItem(meas, 0, 0).y - b.mapToItem(meas, 0, 0).y)
            compare(rows.length, 12)
            const row = rows[data.row]
            verify(row.param === jevano.at(data.path), data.path)
            compare(row.mapToItem(meas, 0, 0).y, 42 * data.row)
            compare(row.height, 42)
            compare(row.width, 400)
            compare(row.widthValue, 400 * data.share)
            jevano.set(data.path + ".name", "Name " + data.tag)
            jevano.set(data.path + ".value", 0)
            compare(F.texts(row, "Name " + data.tag, Find).length, 1)
            // A reading of zero shows as zero.
            compare(F.texts(row, "0", Find).length, 1)
            jevano.set(data.path + ".value", "55°45'")
            compare(F.texts(row, "55°45'", Find).length, 1)
        }

        function test_measPaging() {
            createTemporaryObject(measComponent(), frame, { page: root.pageParams, model: jevano.at("meas") })
            root.mainModel.connectDevice()
            root.mainModel.disconnectDevice()
            compare(jevano.calls, ["meas.update", "meas.idle"])
        }

        function dialogButton(dialog, text) {
            return F.items(dialog.contentItem.children).find(o => o.text === text)
        }

        function test_resetButton() {
            const button = createTemporaryObject(resetComponent, frame)
            compare(button.text, "Reset Receiver")
            mouseClick(button)
            const dialog = F.items(button.data).find(o => o && o.modal !== undefined)
            verify(dialog !== null)
            tryCompare(dialog, "opened", true)
            compare(dialog.title, "Reset Receiver")
            compare(dialog.text, "Are you sure to reset the receiver?")
            mouseClick(dialogButton(dialog, "No"))
            tryCompare(dialog, "visible", false)
            compare(jevano.calls, [])

            mouseClick(button)
            tryCompare(dialog, "opened", true)
            mouseClick(dialogButton(dialog, "Yes"))
            tryCompare(dialog, "visible", false)
            compare(jevano.calls, ["reset"])
        }

        function shows(item, text) {
            verify(Find.all(item, o => o.text === text && o.visible).length > 0, text)
        }

        function test_russianTexts() {
            Translations.load("ru")
            jevano.set("params.survey.base.position.csType.index", 0)
            verify(jevano.rows("dataLink", [link("A")]))
            jevano.set("params.survey.positioning.expanded", true)
            const page = desktop()
            for (const name of ["Измерения", "Передача данных", "Связь", "Съемка"])
                verify(panel(page, name) !== null, name)
            const header = F.items(Find.item(page, o => ("widthPort" in o) && ("heightCell" in o)).headerItem.children)
            compare(header.map(cell => cell.text), ["Порт", "Тип", "База", "ПВ", "ПС", "ИС", "КС", "ЗД", "ПР"])
            compare(header.slice(1).map(cell => cell.toolTipHeader),
                    ["", "", "Прошедшее время, с (ПВ)", "Полученные сообщения (ПС)", "Испорченные сообщения (ИС)",
                     "Качество связи, % (КС)", "Задержка, с (ЗД)", "Период, с (ПР)"])
            compare(header[3].toolTipBody, "время, прошедшее с последнего полученного сообщения")
            compare(header[8].toolTipBody, "период отправки поправок рефересной станцией")

            const survey = panel(page, "Съемка")
            for (const text of ["База", "Ровер", "Позиционирование", "Антенна", "Питание", "Батарея",
                                "Зарядное устройство", "Внешнее питание", "Угол возвышения", "Спутниковая система",
                                "RTK", "DGPS", "Опорная точка", "Фазовый центр антенны (APC)",
                                "Позиция опорной точки антенны (ARP)", "Широта", "Долгота", "Высота",
                                "Смещения", "Расстояние до фазового центра (APC)",
                                "Расстояние до опорной точки (ARP)", "Расстояние между L1 и L2 APC",
                                "Усреднение опорной точки"])
                shows(survey, text)
            compare(Find.all(survey, o => o.text === "Позиционирование").length, 2)
            jevano.set("params.survey.base.position.csType.index", 1)
            for (const text of ["X", "Y", "Z"])
                shows(survey, text)

            // The elevation mask message.
            const positioning = F.section(survey, jevano.at("params.survey.positioning"), Find)
            const field = F.fields(positioning, Find)[0]
            field.forceActiveFocus()
            keyClick("9")
            keyClick("9")
            compare(root.mainModel.lastError, "Угол возвышения не должен превышать 90\u00b0")

            const button = createTemporaryObject(resetComponent, frame)
            compare(button.text, "Перезагрузка приемника")
            const dialog = F.items(button.data).find(o => o && o.modal !== undefined)
            compare(dialog.title, "Перезагрузка приемника")
            compare(dialog.text, "Вы действительно хотите перезагрузить приемник?")
        }

        function test_russianPortrait() {
            Translations.load("ru")
            verify(jevano.rows("dataLink", [link("A")]))
            const page = createTemporaryObject(portraitComponent, frame)
            waitForRendering(page)
            const swipe = swipeOf(page)
            compare([0, 1, 2].map(i => swipe.contentChildren[i].title), ["Измерения", "Связь", "Съемка"])
            shows(swipe.contentChildren[0], "Передача данных")
        }
    }
}
