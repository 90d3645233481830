.pragma library

// The Files page's requests and the answers of a scripted receiver.

var currentRequest = "$FCur$GET,INTMEM,FILE\r\n"
var sessionRequest = "$FSes$GET,INTMEM,SESSION\r\n"
var listRequest = "$FList$GET,INTMEM,LIST\r\n"

function deleteLine(id, name) {
    return "$" + id + "$SET,INTMEM,FILE,DELETE," + name + "\r\n"
}

// The receiver answers the three reads of the page: a file being written
// (or none when current is ""), its recording settings (left unanswered when
// session is null) and its files.
function script(receiver, current, session, list) {
    receiver.answer(currentRequest, receiver.frame("FCur", "FILE", current === "" ? "NO,FILE\r\n" : current + "\r\n"))
    if (session !== null)
        receiver.answer(sessionRequest, receiver.frame("FSes", "SESSION", session + "\r\n"))
    receiver.answer(listRequest, receiver.frame("FList", "LIST", list))
}

// File lines "name,size,yyyy-MM-dd hh:mm:ss" joined into a list answer.
function files(lines) {
    return lines.map(l => l + "\r\n").join("")
}

// The commands sent, each one occurring in them, in order.
function count(sent, line) {
    return sent.filter(s => s === line).length
}
