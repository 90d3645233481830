.pragma library
.import Enums 1.0 as E

// The way back to the connection page once a view has ended the connection
// on purpose (a reboot, a shutdown, a firmware update).

// Shows the Connect page on the main tool bar `toolbar` and has the bar
// follow.
function show(toolbar) {
    toolbar.lastActivePage = E.Enums.LastActivePage.Connect
    toolbar.update()
}

// Closes the port of `main` and shows the Connect page; with `seconds` the
// connection opens again that long after. Closing the port unloads the
// device's views, the caller's among them: everything needed here comes in
// as an argument, taken before.
function leave(main, toolbar, seconds) {
    main.closeCurrentPort()
    show(toolbar)
    if (seconds !== undefined)
        main.reconnectEx(seconds)
}
