#pragma once

#include <QString>
#include <QStringList>

namespace support::contract {

// One member of a model contract: where it sits below the model object and
// what it is. Paths join member names with "."; "name[]" stands for every
// element of the list `name` ("file.dynamicData[].statusData").
struct Member
{
    enum class Kind {
        Read,      // property the views read (and follow through its change signal)
        Write,     // property the views also write
        Object,    // sub-object holding further members
        List,      // item model: `count` and the listed roles
        Array,     // list of sub-objects, the element members under "path[]"
        Operation, // callable: an invokable method, a slot or a signal
        Signal,    // signal the views connect to (or emit)
    };

    QString path;
    Kind kind = Kind::Object;
    QString type;       // of a property: bool, int, real, string, strings, url, var
    int arguments = -1; // of an operation or a signal; -1: any
    QString returns;    // of an operation: the type of its result, if any
    bool constant = false;
    bool optional = false;
    QStringList roles; // of a list

    // The path of the member holding this one ("" for the model object).
    QString parent() const
    {
        if (path.endsWith(QLatin1String("[]")))
            return path.chopped(2);
        int const dot = path.lastIndexOf(QLatin1Char('.'));
        return dot < 0 ? QString() : path.left(dot);
    }

    // The member's own name ("[]" for the elements of an array).
    QString name() const
    {
        return path.endsWith(QLatin1String("[]")) ? QStringLiteral("[]") : path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    }

    bool isProperty() const { return kind == Kind::Read || kind == Kind::Write; }
    bool holdsMembers() const { return kind == Kind::Object || kind == Kind::List; }

    static QString kindName(Kind kind);
};

} // namespace support::contract
