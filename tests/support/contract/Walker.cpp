/*
 * A contract is compared with a live object tree by walking both together, starting at the model
 * with the empty path. For each contract member below the current path the walk looks up a method
 * or property in the object's meta-object; where a property holds an object or a list of objects,
 * it reads the value and goes on below it. Differences are appended as text to one shared list and
 * the walk carries on with the next member, so a single run reports gaps from the whole tree. An
 * invalid contract or a null model is itself returned as a gap.
 */
#include "support/contract/Walker.h"

#include <QAbstractItemModel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSequentialIterable>

namespace support::contract {

namespace {

// Null means either that the value is no QObject pointer or that the pointer it holds is null;
// callers treat both as no object. The flag must be tested first, since the cast reads the stored
// bytes as a pointer.
QObject* objectIn(QVariant const& value)
{
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return *static_cast<QObject* const*>(value.constData());
    return nullptr;
}

// Compares declared types, not values, and allows some widening: "int" takes the 32 and 64 bit
// integers, and "real" takes an int too, but "int" takes no double. A type name not listed here,
// "var" among them, fits everything.
bool typeFits(QString const& type, QMetaType const& meta)
{
    int const id = meta.id();
    if (type == QLatin1String("bool"))
        return id == QMetaType::Bool;
    if (type == QLatin1String("int"))
        return id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong
            || id == QMetaType::ULongLong || id == QMetaType::Long || id == QMetaType::ULong;
    if (type == QLatin1String("real"))
        return id == QMetaType::Double || id == QMetaType::Float || id == QMetaType::Int;
    if (type == QLatin1String("string"))
        return id == QMetaType::QString;
    if (type == QLatin1String("strings"))
        return id == QMetaType::QStringList || id == QMetaType::QVariantList;
    if (type == QLatin1String("url"))
        return id == QMetaType::QUrl || id == QMetaType::QString;
    return true;
}

class Walk
{
public:
    // Keeps references only, so the contract and the gap list must outlive the walk.
    Walk(Contract const& contract, QStringList& gaps)
        : contract_(contract)
        , gaps_(gaps)
    {
    }

    // Checks the members below `path` on `object`, which stands at `path`
    // ("x[3]" for an element, shown as such in the gaps).
    void members(QString const& path, QString const& shown, QObject const* object)
    {
        // Two paths run side by side: `path` finds the members in the contract and `shown` names
        // the place in the gaps. For the fourth element of "x" they are "x[]" and "x[3]".
        for (Member const* member : contract_.childrenOf(path))
            check(*member, shown.isEmpty() ? member->name() : shown + QLatin1Char('.') + member->name(), object);
    }

private:
    void gap(QString const& shown, QString const& text)
    {
        gaps_.append(QStringLiteral("%1: %2").arg(shown.isEmpty() ? QStringLiteral("(the model)") : shown, text));
    }

    // `object` must not be null. A missing or unreadable property ends the check of this member,
    // so what the contract lists below it adds no further gaps.
    void check(Member const& member, QString const& shown, QObject const* object)
    {
        QMetaObject const* meta = object->metaObject();
        QByteArray const name = member.name().toUtf8();
        // Methods and signals are not in the property table, so they must branch off before the
        // lookup below.
        if (member.kind == Member::Kind::Operation || member.kind == Member::Kind::Signal) {
            callable(member, shown, meta, name);
            return;
        }
        int const index = meta->indexOfProperty(name.constData());
        if (index < 0) {
            // `optional` excuses only absence: an optional property that exists is checked like
            // any other.
            if (!member.optional)
                gap(shown, QStringLiteral("no property (%1 expected) on %2").arg(Member::kindName(member.kind),
                                                                                  QString::fromLatin1(meta->className())));
            return;
        }
        QMetaProperty const property = meta->property(index);
        if (!property.isReadable()) {
            gap(shown, QStringLiteral("not readable"));
            return;
        }
        if (member.constant && !property.isConstant())
            gap(shown, QStringLiteral("not constant"));
        if (member.isProperty()) {
            if (member.kind == Member::Kind::Write && !property.isWritable())
                gap(shown, QStringLiteral("not writable"));
            // A view bound to a property that can change without a signal would go on showing the
            // old value.
            if (!property.hasNotifySignal() && !property.isConstant())
                gap(shown, QStringLiteral("neither notifies its changes nor is constant"));
            if (!typeFits(member.type, property.metaType()))
                gap(shown, QStringLiteral("is %1, not %2").arg(QString::fromLatin1(property.typeName()), member.type));
            // Plain properties are judged by their declaration alone; their getters are not
            // called.
            return;
        }
        if (!property.isConstant() && !property.hasNotifySignal())
            gap(shown, QStringLiteral("neither notifies its changes nor is constant"));
        // Runs the real getter, since the members below can only be checked on the object it
        // returns now. A sub-object that is null at this moment is therefore a gap, even for an
        // optional member.
        QVariant const value = property.read(object);
        if (member.kind == Member::Kind::Array) {
            elements(member, shown, value);
            return;
        }
        QObject const* child = objectIn(value);
        if (child == nullptr) {
            gap(shown, QStringLiteral("holds no object (%1)").arg(QString::fromLatin1(property.typeName())));
            return;
        }
        // A list is checked as an item model first and then like an object, so a contract can also
        // list members below it.
        if (member.kind == Member::Kind::List)
            list(member, shown, child);
        members(member.path, shown, child);
    }

    void callable(Member const& member, QString const& shown, QMetaObject const* meta, QByteArray const& name)
    {
        bool named = false;
        // The count includes inherited methods, and every overload is tried until one fits. Qt
        // lists a method with default arguments once for each way to call it: f(int a, int b = 0)
        // appears with two parameters and with one, so a contract asking for either number is met.
        for (int i = 0; i < meta->methodCount(); ++i) {
            QMetaMethod const method = meta->method(i);
            if (method.name() != name || method.access() == QMetaMethod::Private)
                continue;
            // The filter works one way: a signal must be a real signal, while an operation may be
            // met by an invokable method, a slot or a signal.
            if (member.kind == Member::Kind::Signal && method.methodType() != QMetaMethod::Signal)
                continue;
            if (member.kind == Member::Kind::Operation && method.methodType() == QMetaMethod::Constructor)
                continue;
            named = true;
            if (member.arguments < 0 || method.parameterCount() == member.arguments)
                return;
        }
        // An optional member that exists under its name but with another number of arguments still
        // counts as a gap.
        if (member.optional && !named)
            return;
        QString const what = member.kind == Member::Kind::Signal ? QStringLiteral("signal")
                                                                 : QStringLiteral("invokable method, slot or signal");
        if (named)
            gap(shown, QStringLiteral("no %1 taking %2 argument(s)").arg(what).arg(member.arguments));
        else
            gap(shown, QStringLiteral("no %1 on %2").arg(what, QString::fromLatin1(meta->className())));
    }

    void list(Member const& member, QString const& shown, QObject const* object)
    {
        auto const* model = qobject_cast<QAbstractItemModel const*>(object);
        if (model == nullptr) {
            gap(shown, QStringLiteral("is no item model (%1)").arg(QString::fromLatin1(object->metaObject()->className())));
            return;
        }
        // QAbstractItemModel has rowCount() but no `count` property, so the model's class has to
        // declare one, with a change signal that views can follow.
        int const count = object->metaObject()->indexOfProperty("count");
        if (count < 0 || !object->metaObject()->property(count).hasNotifySignal())
            gap(shown, QStringLiteral("no notifying property count"));
        // Roles are compared by name; their numbers do not matter, and roles the contract does not
        // list are no gap.
        QList<QByteArray> const roles = model->roleNames().values();
        for (QString const& role : member.roles) {
            if (!roles.contains(role.toUtf8()))
                gap(shown, QStringLiteral("no role %1").arg(role));
        }
    }

    void elements(Member const& member, QString const& shown, QVariant const& value)
    {
        if (!value.canConvert<QVariantList>()) {
            gap(shown, QStringLiteral("is no list (%1)").arg(QString::fromLatin1(value.typeName())));
            return;
        }
        // Each element is checked against the same "[]" members, with its own index shown in the
        // gaps. An empty list yields no gaps, so members of the elements are checked only if the
        // model holds some when the test runs.
        QSequentialIterable const items = value.value<QSequentialIterable>();
        int i = 0;
        for (QVariant const& item : items) {
            QString const at = QStringLiteral("%1[%2]").arg(shown).arg(i++);
            QObject const* element = objectIn(item);
            if (element == nullptr)
                gap(at, QStringLiteral("holds no object"));
            else
                members(member.path + QStringLiteral("[]"), at, element);
        }
    }

    Contract const& contract_;
    QStringList& gaps_;
};

} // namespace

QStringList Walker::gaps(Contract const& contract, QObject const* model)
{
    // The error is returned as a gap because callers take an empty result as success.
    if (!contract.isValid())
        return {contract.error()};
    if (model == nullptr)
        return {QStringLiteral("%1: no model object").arg(contract.name())};
    QStringList gaps;
    Walk(contract, gaps).members(QString(), QString(), model);
    return gaps;
}

QStringList Walker::gaps(QString const& contractName, QObject const* model)
{
    // The loaded contract lives until the call returns, which is long enough: the gaps are strings
    // and keep no pointer into it.
    return gaps(Contract::load(contractName), model);
}

} // namespace support::contract
