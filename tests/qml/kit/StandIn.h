#pragma once

#include "kit/CallLog.h"
#include "support/contract/Contract.h"

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

class QQmlEngine;

namespace kit {

// A strict stand-in for a model this program does not have, built from its
// contract (tests/qml/contracts): an object tree with exactly the listed
// members. Reading a member the contract does not list is a warning (which
// fails the QML tests) and is kept in `violations`; an optional member that
// was not asked for reads as undefined without a word. Writing an unlisted
// member or a read-only one throws. Operations, signals the views emit and
// the views' writes are recorded in `calls` ("terminal.update",
// "terminal.recent.add(ls)", "terminal.active=true"); the test sets values
// with `set`, fills lists with `rows`, arrays with `fill`, programs results
// with `returns` and emits signals with `emitSignal` (or through `at(path)`).
class StandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* root READ root CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(QStringList violations READ violations NOTIFY violationsChanged)
    Q_PROPERTY(QStringList duties READ duties CONSTANT)

public:
    // Builds the stand-in of `contract` in `engine`, with the optional
    // members named in `optional` present; `error()` tells what failed.
    StandIn(QQmlEngine& engine, support::contract::Contract contract, QStringList const& optional,
            QObject* parent = nullptr);

    QString const& error() const { return error_; }
    QObject* root() const { return root_; }
    QString name() const { return contract_.name(); }
    QStringList calls() const { return log_.list(); }
    QStringList violations() const { return violations_; }
    QStringList duties() const { return contract_.duties(); }

    // The object at `path` ("" for the model itself; "file.dynamicData[1]").
    Q_INVOKABLE QObject* at(QString const& path) const;
    // Sets the property at `path` as the model would (not recorded).
    Q_INVOKABLE bool set(QString const& path, QVariant const& value);
    // Replaces the rows of the list at `path`; each row a map of listed roles.
    Q_INVOKABLE bool rows(QString const& path, QVariantList const& rows);
    // Changes roles of one row of the list at `path` in place, as a model
    // that refreshes its rows without a reset does.
    Q_INVOKABLE bool change(QString const& path, int row, QVariantMap const& values);
    // Gives the array at `path` `count` fresh elements.
    Q_INVOKABLE bool fill(QString const& path, int count);
    // What the operation at `path` returns from now on.
    Q_INVOKABLE void returns(QString const& path, QVariant const& value);
    // Emits the signal at `path` with `arguments`.
    Q_INVOKABLE bool emitSignal(QString const& path, QVariantList const& arguments = {});

    Q_INVOKABLE int callCount(QString const& name) const { return log_.count(name); }
    Q_INVOKABLE void clearCalls();

    // Called by the stand-in's own nodes (their names start with "__" so
    // that no view meets them).
    Q_INVOKABLE QVariant __call(QString const& node, QString const& name, QJSValue const& arguments);
    Q_INVOKABLE void __unlisted(QString const& node, QString const& name);
    Q_INVOKABLE void __signalled(QString const& node, QString const& name, QJSValue const& arguments);
    Q_INVOKABLE void __wrote(QString const& node, QString const& name, QJSValue const& value);

signals:
    void callsChanged();
    void violationsChanged();

private:
    QString source(QString const& path, int depth) const;
    QString declaration(support::contract::Member const& member, int depth) const;
    QObject* create(QString const& path);
    bool adopt(QObject* node, QString const& path, QString const& shown);
    void record(QString const& call);
    bool present(support::contract::Member const& member) const;
    support::contract::Member const* member(QString const& path) const;
    static QString contractPath(QString const& path);

    QQmlEngine& engine_;
    support::contract::Contract contract_;
    QSet<QString> optional_;
    QString error_;
    QPointer<QObject> root_;
    QHash<QString, QObject*> nodes_;
    QHash<QString, QList<QObject*>> elements_;
    QList<QJSValue> wrappers_;
    QJSValue trap_;
    QHash<QString, QVariant> results_;
    CallLog log_;
    QStringList violations_;
    bool setting_ = false;
};

} // namespace kit
