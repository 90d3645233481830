/*
 * Turns a contract into QML source text, compiles it and walks the resulting tree to register each
 * node under its path. The nodes call back through `__rec`: operations, emitted signals and
 * property writes end in the call log, names a node does not have in `violations_`. The test works
 * from the other side, by path, through `nodes_`. `setting_` is up while it sets a property or
 * emits a signal, so that the nodes' handlers do not log that as the views' doing. A node must be
 * created before it is adopted, and only adoption gives it its path, recorder and trap.
 */
#include "kit/StandIn.h"

#include "kit/StrictList.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QUrl>

using support::contract::Contract;
using support::contract::Member;

namespace kit {

namespace {

// Types other than these five, such as "strings", are held as `var`.
QString qmlType(QString const& type)
{
    if (type == QLatin1String("bool") || type == QLatin1String("int") || type == QLatin1String("real")
        || type == QLatin1String("string") || type == QLatin1String("url"))
        return type;
    return QStringLiteral("var");
}

// The result is QML source to paste after a colon, not a value: the last case yields a pair of
// quotes, an empty string literal.
QString initial(QString const& type)
{
    if (type == QLatin1String("bool"))
        return QStringLiteral("false");
    if (type == QLatin1String("int") || type == QLatin1String("real"))
        return QStringLiteral("0");
    if (type == QLatin1String("strings"))
        return QStringLiteral("[]");
    return QStringLiteral("\"\"");
}

// Default for an operation without a programmed result. A type not handled here gives an invalid
// QVariant, which script sees as undefined.
QVariant result(QString const& type)
{
    if (type == QLatin1String("bool"))
        return false;
    if (type == QLatin1String("int") || type == QLatin1String("real"))
        return 0;
    if (type == QLatin1String("string"))
        return QString();
    return {};
}

// A count of 2 gives "a0, a1"; 0 gives an empty text.
QString parameters(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("a%1").arg(i));
    return names.join(QStringLiteral(", "));
}

// The model itself has the empty path, so its members get no leading dot: "" and "update" give
// "update", "terminal" and "update" give "terminal.update".
QString joined(QString const& node, QString const& name)
{
    return node.isEmpty() ? name : node + QLatin1Char('.') + name;
}

// Views meet stand-in nodes through their JS wrappers: a proxy as the
// wrapper's prototype is asked for every name the node does not have.
char const* const trapSource = R"(
(function (node, path, guard) {
    var own = Object.prototype;
    Object.setPrototypeOf(node, new Proxy({}, {
        get: function (target, key) {
            if (typeof key !== "string" || key in own)
                return own[key];
            guard.__unlisted(path, key);
            return undefined;
        }
    }));
})
)";

} // namespace

// Each name in `optional` must be a member the contract marks optional; the first that is not
// stops the build with `error_` set and no root. The trap has to be evaluated before `adopt` runs,
// which calls it for each node.
StandIn::StandIn(QQmlEngine& engine, Contract contract, QStringList const& optional, QObject* parent)
    : QObject(parent)
    , engine_(engine)
    , contract_(std::move(contract))
    , optional_(optional.begin(), optional.end())
{
    if (!contract_.isValid()) {
        error_ = contract_.error();
        return;
    }
    for (QString const& path : optional) {
        Member const* listed = contract_.find(path);
        if (listed == nullptr || !listed->optional) {
            error_ = QStringLiteral("%1 is no optional member of %2").arg(path, contract_.name());
            return;
        }
    }
    // One function serves all nodes. The prototype is asked only for names the node lacks; symbols
    // and names of Object.prototype, such as `toString`, are answered normally and do not count as
    // violations.
    trap_ = engine_.evaluate(QString::fromLatin1(trapSource));
    root_ = create(QString());
    if (root_ != nullptr)
        adopt(root_, QString(), QString());
}

// Gives the QML line for one member, or an empty text when there is nothing to declare. The
// multi-argument `arg` fills all places in one pass, so inserted text is not searched for further
// place markers.
QString StandIn::declaration(Member const& member, int depth) const
{
    QString const name = member.name();
    switch (member.kind) {
    case Member::Kind::Read:
        // Views see a read-only binding, so their writes throw, while `set` changes the value
        // behind it in `__values` and the binding follows.
        return QStringLiteral("readonly property %1 %2: __values.%2").arg(qmlType(member.type), name);
    case Member::Kind::Write:
        // QML names the handler after the property with its first letter raised: `active` gets
        // `onActiveChanged`.
        return QStringLiteral("property %1 %2: %3\n    on%4Changed: __rec.__wrote(__path, \"%2\", %2)")
            .arg(qmlType(member.type), name, initial(member.type), name.left(1).toUpper() + name.mid(1));
    case Member::Kind::Object:
    case Member::Kind::List:
        // QML reserves `id`, so nothing is declared here; `adopt` creates that object separately
        // and sets it from C++.
        if (name == QLatin1String("id"))
            return {};
        return QStringLiteral("readonly property QtObject %1: %2").arg(name, source(member.path, depth + 1));
    case Member::Kind::Array:
        return QStringLiteral("readonly property var %1: __values.%1").arg(name);
    case Member::Kind::Operation:
        // Passing the script's `arguments` object on, rather than the named parameters, logs the
        // call with as many arguments as the view really gave. A negative count in the contract
        // declares no parameters.
        return QStringLiteral("function %1(%2) { return __rec.__call(__path, \"%1\", arguments) }")
            .arg(name, parameters(std::max(member.arguments, 0)));
    case Member::Kind::Signal: {
        QString const params = parameters(std::max(member.arguments, 0));
        QString typed = params;
        // Signal parameters need a type: "a0, a1" becomes "var a0, var a1". The handler's function
        // below keeps the plain names.
        typed.replace(QRegularExpression(QStringLiteral("\\ba(\\d)")), QStringLiteral("var a\\1"));
        return QStringLiteral("signal %1(%2)\n    on%3: function (%4) { __rec.__signalled(__path, \"%1\", arguments) }")
            .arg(name, typed, name.left(1).toUpper() + name.mid(1), params);
    }
    }
    return {};
}

// Writes the node at `path` with its nested objects inline, by recursion through `declaration`.
// Absent optional members are left out, and so is a list's `count`, which StrictList already has.
QString StandIn::source(QString const& path, int depth) const
{
    Member const* self = path.isEmpty() ? nullptr : contract_.find(path);
    bool const list = self != nullptr && self->kind == Member::Kind::List;
    QList<Member const*> children;
    // Gathered in a pass of its own, because a change signal may be listed ahead of its property
    // and the second loop has to know all the names.
    QSet<QString> properties;
    for (Member const* child : contract_.childrenOf(path)) {
        if (!present(*child) || (list && child->name() == QLatin1String("count")))
            continue;
        children.append(child);
        if (child->kind != Member::Kind::Operation && child->kind != Member::Kind::Signal)
            properties.insert(child->name());
    }
    bool hasId = false;
    QStringList values;
    QStringList body{QStringLiteral("property QtObject __rec"), QStringLiteral("property string __path")};
    for (Member const* child : children) {
        // A change signal of a listed property is there already.
        if (child->kind == Member::Kind::Signal && child->name().endsWith(QLatin1String("Changed"))
            && properties.contains(child->name().chopped(7)))
            continue;
        hasId = hasId || child->name() == QLatin1String("id");
        // Values of read-only members and arrays live in the nested `__values` object, the only
        // place where C++ can change them.
        if (child->kind == Member::Kind::Read)
            values.append(QStringLiteral("property %1 %2: %3").arg(qmlType(child->type), child->name(), initial(child->type)));
        if (child->kind == Member::Kind::Array)
            values.append(QStringLiteral("property var %1: []").arg(child->name()));
        QString const line = declaration(*child, depth);
        if (!line.isEmpty())
            body.append(line);
    }
    if (!values.isEmpty())
        body.prepend(QStringLiteral("readonly property QtObject __values: QtObject { %1 }").arg(values.join(QStringLiteral("; "))));
    // A list stays a StrictList whatever its members are; a node with a member `id` needs the C++
    // class that has such a property.
    QString const type = list ? QStringLiteral("StrictList") : hasId ? QStringLiteral("StrictIdNode") : QStringLiteral("QtObject");
    // Four spaces a level: at depth 1 the members are indented by 8 and the closing brace by 4.
    QString const indent(4 * (depth + 1), QLatin1Char(' '));
    return QStringLiteral("%1 {\n%2%3\n%4}").arg(type, indent, body.join(QLatin1Char('\n') + indent),
                                                 QString(4 * depth, QLatin1Char(' ')));
}

// Compiles the text for one node and its inline children. On failure it returns null and leaves
// the reason in `error_`. The file URL is a label for messages and the base for relative names.
QObject* StandIn::create(QString const& path)
{
    QString const text = QStringLiteral("import QtQml\nimport Kit\n") + source(path, 0) + QLatin1Char('\n');
    QQmlComponent component(&engine_);
    component.setData(text.toUtf8(), QUrl::fromLocalFile(QStringLiteral(VIZIZI_QMLKIT_DIR "/StandIn-%1.qml").arg(contract_.name())));
    QObject* node = component.create();
    if (node == nullptr) {
        error_ = component.errorString();
        qWarning().noquote() << "strict stand-in" << contract_.name() << "does not build:" << error_;
        return nullptr;
    }
    node->setParent(this);
    QQmlEngine::setObjectOwnership(node, QQmlEngine::CppOwnership);
    return node;
}

// Registers a node and then, depth first, the nodes below it. `path` is the contract's spelling
// and `shown` the one tests and logs use; they differ only inside arrays, as "file.dynamicData[]"
// and "file.dynamicData[1]".
bool StandIn::adopt(QObject* node, QString const& path, QString const& shown)
{
    nodes_.insert(shown, node);
    node->setProperty("__rec", QVariant::fromValue<QObject*>(this));
    node->setProperty("__path", shown);
    Member const* self = path.isEmpty() ? nullptr : contract_.find(path);
    if (self != nullptr && self->kind == Member::Kind::List) {
        // Until this call a list has no roles and refuses every key.
        if (auto* list = qobject_cast<StrictList*>(node))
            list->setRoles(self->roles);
    }
    QJSValue const wrapper = engine_.newQObject(node);
    // Holding the wrapper keeps it from being garbage collected, and the trap on its prototype
    // along with it.
    wrappers_.append(wrapper);
    trap_.call({wrapper, shown, engine_.newQObject(this)});

    for (Member const* child : contract_.childrenOf(path)) {
        if (!present(*child) || !child->holdsMembers())
            continue;
        QString const name = child->name();
        QObject* object = nullptr;
        // Other children were built inline with their parent and are read back from it; this one
        // is compiled on its own and put in place here.
        if (name == QLatin1String("id")) {
            object = create(child->path);
            if (object == nullptr)
                return false;
            node->setProperty("id", QVariant::fromValue(object));
        } else {
            object = node->property(name.toUtf8().constData()).value<QObject*>();
        }
        if (object == nullptr || !adopt(object, child->path, joined(shown, name)))
            return false;
    }
    return true;
}

// Drops the index from each element: "file.dynamicData[1]" becomes "file.dynamicData[]", the form
// under which the contract lists it.
QString StandIn::contractPath(QString const& path)
{
    static QRegularExpression const element(QStringLiteral("\\[\\d+\\]"));
    QString copy = path;
    return copy.replace(element, QStringLiteral("[]"));
}

Member const* StandIn::member(QString const& path) const
{
    return contract_.find(contractPath(path));
}

// `optional_` holds contract paths, so one entry covers that member in all elements of an array.
bool StandIn::present(Member const& member) const
{
    return !member.optional || optional_.contains(member.path);
}

QObject* StandIn::at(QString const& path) const
{
    return nodes_.value(path);
}

// The last dot splits holder from property: "terminal.active" is `active` on the node "terminal",
// and a path without a dot belongs to the root.
bool StandIn::set(QString const& path, QVariant const& value)
{
    Member const* listed = member(path);
    int const dot = path.lastIndexOf(QLatin1Char('.'));
    QObject* node = nodes_.value(dot < 0 ? QString() : path.left(dot));
    if (listed == nullptr || node == nullptr || !listed->isProperty() || !present(*listed)) {
        qWarning().noquote() << "strict stand-in" << contract_.name() << ":" << path << "is no property to set";
        return false;
    }
    QByteArray const name = listed->name().toUtf8();
    // The change handler runs inside `setProperty`, so the flag has to span that call for
    // `__wrote` to stay silent.
    setting_ = true;
    if (listed->kind == Member::Kind::Read)
        node = node->property("__values").value<QObject*>();
    bool const done = node->setProperty(name.constData(), value);
    setting_ = false;
    return done;
}

bool StandIn::rows(QString const& path, QVariantList const& rows)
{
    auto* list = qobject_cast<StrictList*>(nodes_.value(path));
    if (list == nullptr) {
        qWarning().noquote() << "strict stand-in" << contract_.name() << ":" << path << "is no list";
        return false;
    }
    QString refused;
    if (!list->setRows(rows, &refused)) {
        qWarning().noquote() << "strict stand-in" << contract_.name() << ":" << refused << "is no role of" << path;
        return false;
    }
    return true;
}

bool StandIn::change(QString const& path, int row, QVariantMap const& values)
{
    auto* list = qobject_cast<StrictList*>(nodes_.value(path));
    QString refused;
    // One warning serves three cases: no such list, a row out of range, or an unlisted role.
    // `refused` is filled only in the last.
    if (list == nullptr || !list->changeRow(row, values, &refused)) {
        qWarning().noquote() << "strict stand-in" << contract_.name() << ":" << path << "has no row" << row
                             << "with the roles" << values.keys() << refused;
        return false;
    }
    return true;
}

// Replaces the elements of an array. New ones are created and adopted before the property changes,
// so views meet a complete array in a single change; a count of 0 leaves it empty.
bool StandIn::fill(QString const& path, int count)
{
    Member const* listed = member(path);
    int const dot = path.lastIndexOf(QLatin1Char('.'));
    QObject* holder = nodes_.value(dot < 0 ? QString() : path.left(dot));
    if (listed == nullptr || listed->kind != Member::Kind::Array || holder == nullptr) {
        qWarning().noquote() << "strict stand-in" << contract_.name() << ":" << path << "is no array";
        return false;
    }
    // Deletion waits for the event loop, as bindings may still refer to the old elements at this
    // point.
    for (QObject* old : std::as_const(elements_[path]))
        old->deleteLater();
    elements_[path].clear();
    // The bracket limits the removal to elements and the nodes below them; a sibling whose name
    // merely starts the same keeps its entry.
    QString const prefix = path + QLatin1Char('[');
    nodes_.removeIf([&prefix](auto const& it) { return it.key().startsWith(prefix); });
    QVariantList elements;
    for (int i = 0; i < count; ++i) {
        QObject* element = create(listed->path + QStringLiteral("[]"));
        if (element == nullptr || !adopt(element, listed->path + QStringLiteral("[]"), QStringLiteral("%1[%2]").arg(path).arg(i)))
            return false;
        elements_[path].append(element);
        elements.append(QVariant::fromValue(element));
    }
    holder->property("__values").value<QObject*>()->setProperty(listed->name().toUtf8().constData(), elements);
    return true;
}

void StandIn::returns(QString const& path, QVariant const& value)
{
    results_.insert(path, value);
}

// Finds the signal by name and number of arguments in the node's meta object, so change signals
// that QML adds for properties can be emitted too.
bool StandIn::emitSignal(QString const& path, QVariantList const& arguments)
{
    int const dot = path.lastIndexOf(QLatin1Char('.'));
    QObject* node = nodes_.value(dot < 0 ? QString() : path.left(dot));
    QByteArray const name = path.mid(dot + 1).toUtf8();
    if (node == nullptr || arguments.size() > 3) {
        qWarning().noquote() << "strict stand-in" << contract_.name() << ":" << path << "is no signal";
        return false;
    }
    QMetaObject const* meta = node->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        QMetaMethod const method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal || method.name() != name
            || method.parameterCount() != arguments.size())
            continue;
        QVariantList args = arguments;
        // The call below has three fixed places. Unused ones are filled with invalid values, which
        // `invoke` ignores beyond the signal's own parameters. Declared parameters are `var`,
        // hence QVariant for each.
        while (args.size() < 3)
            args.append(QVariant());
        setting_ = true;
        bool const done = method.invoke(node, Qt::DirectConnection, Q_ARG(QVariant, args[0]), Q_ARG(QVariant, args[1]),
                                        Q_ARG(QVariant, args[2]));
        setting_ = false;
        return done;
    }
    qWarning().noquote() << "strict stand-in" << contract_.name() << ":" << path << "is no signal taking"
                         << arguments.size() << "argument(s)";
    return false;
}

// Programmed results and noted violations stay.
void StandIn::clearCalls()
{
    log_.clear();
    emit callsChanged();
}

void StandIn::record(QString const& call)
{
    log_.add(call);
    emit callsChanged();
}

// Logs the call, then picks the result: one programmed for this very path, else one for the "[]"
// form that covers all elements, else the default for the contract's return type. Calls are logged
// even while `setting_` is up, so operations a view calls in reaction to `set` appear.
QVariant StandIn::__call(QString const& node, QString const& name, QJSValue const& arguments)
{
    QString const path = joined(node, name);
    QStringList parts;
    int const count = arguments.property(QStringLiteral("length")).toInt();
    // The cast selects the overload of `property` that takes an array index.
    for (int i = 0; i < count; ++i)
        parts.append(arguments.property(static_cast<quint32>(i)).toString());
    record(count == 0 ? path : QStringLiteral("%1(%2)").arg(path, parts.join(QLatin1Char(','))));
    auto const found = results_.constFind(path);
    if (found != results_.constEnd())
        return *found;
    auto const general = results_.constFind(contractPath(path));
    if (general != results_.constEnd())
        return *general;
    Member const* listed = member(path);
    return listed != nullptr ? result(listed->returns) : QVariant();
}

// Shares `__call` for the form of the log entry; the result is dropped.
void StandIn::__signalled(QString const& node, QString const& name, QJSValue const& arguments)
{
    if (!setting_)
        __call(node, name, arguments);
}

// Runs from the property's change handler, so a write that leaves the value as it was is not
// logged.
void StandIn::__wrote(QString const& node, QString const& name, QJSValue const& value)
{
    if (!setting_)
        record(QStringLiteral("%1=%2").arg(joined(node, name), value.toString()));
}

void StandIn::__unlisted(QString const& node, QString const& name)
{
    Member const* listed = member(joined(node, name));
    // An optional member that was not asked for is known to the contract, and reading it is no
    // violation.
    if (listed != nullptr && listed->optional && !present(*listed))
        return;
    QString const path = joined(node, name);
    // A path is kept once however often it is read, while the warning is repeated each time.
    if (!violations_.contains(path)) {
        violations_.append(path);
        emit violationsChanged();
    }
    qWarning().noquote() << QStringLiteral("strict stand-in %1: %2 is not a member of its contract").arg(contract_.name(), path);
}

} // namespace kit
