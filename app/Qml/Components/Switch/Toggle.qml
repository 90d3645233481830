import QtQuick
import ".." as C

// The switch of a boolean parameter row: it follows `parameter.value`; only
// a toggle by the user writes the new state into `parameter.value` and then
// reports what the parameter holds with `written`.
C.Switch {
    id: toggle

    required property var parameter

    signal written(value: bool)

    checked: Boolean(parameter.value)

    onToggled: {
        if (checked === Boolean(parameter.value))
            return
        parameter.value = checked
        written(Boolean(parameter.value))
    }
}
