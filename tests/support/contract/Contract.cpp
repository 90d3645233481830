/*
 * Loading turns one contract JSON file into a flat list of members with full dotted paths. The
 * shared shapes are read first and the contract's own laid over them; then a recursive reader
 * appends the members of included contracts and after them the contract's own, expanding the
 * shapes and contracts that entries name. The reader's shape table, output list, duties and error
 * text are shared by all levels of that recursion, and a set error ends the load with no members.
 * Last, duplicate paths are merged and missing holders added, so that lookups by path or by parent
 * need only scan the list.
 */
#include "support/contract/Contract.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace support::contract {

namespace {

// Writes `error` only on failure and leaves it alone on success, so callers pass in an empty
// string and test it afterwards. The empty object returned on failure looks the same as a file
// holding "{}"; only `error` tells them apart.
QJsonObject readJson(QString const& file, QString& error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(file);
        return {};
    }
    QJsonParseError parse;
    QJsonDocument const doc = QJsonDocument::fromJson(in.readAll(), &parse);
    // Well-formed JSON is not enough: a file whose top level is an array is refused too, since
    // callers look up keys in the result.
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        error = QStringLiteral("%1: %2 at %3").arg(file, parse.errorString()).arg(parse.offset);
        return {};
    }
    return doc.object();
}

// Leaves `kind` untouched and returns false for a text not in the table; matching is exact, so
// "Read" is unknown.
bool kindFrom(QString const& text, Member::Kind& kind)
{
    static QHash<QString, Member::Kind> const kinds{
        {QStringLiteral("read"), Member::Kind::Read},
        {QStringLiteral("write"), Member::Kind::Write},
        {QStringLiteral("object"), Member::Kind::Object},
        {QStringLiteral("list"), Member::Kind::List},
        {QStringLiteral("array"), Member::Kind::Array},
        {QStringLiteral("operation"), Member::Kind::Operation},
        {QStringLiteral("signal"), Member::Kind::Signal},
    };
    auto const found = kinds.constFind(text);
    if (found == kinds.constEnd())
        return false;
    kind = *found;
    return true;
}

// An empty prefix stands for the model object itself, so "file" stays "file" there, while "name"
// below "file" becomes "file.name".
QString joined(QString const& prefix, QString const& path)
{
    return prefix.isEmpty() ? path : prefix + QLatin1Char('.') + path;
}

// Reads the member entries of `entries` below `prefix` into `out`, the
// shapes they name expanded (at most a few levels deep).
class Reader
{
public:
    QString folder;
    QJsonObject shapes;
    QList<Member> out;
    QString error;

    void read(QJsonArray const& entries, QString const& prefix, int depth)
    {
        // `depth` counts shapes and included contracts together, so a shape that names itself, or
        // contracts that include each other, end in an error instead of endless recursion. Depths
        // 0 to 8 are read; the ninth step down fails.
        if (depth > 8) {
            error = QStringLiteral("shapes nest too deep below \"%1\"").arg(prefix);
            return;
        }
        for (QJsonValue const& value : entries) {
            // An error set by a nested read or include during the previous entry is noticed here
            // and stops this level too.
            if (!error.isEmpty())
                return;
            QJsonObject const entry = value.toObject();
            QString const relative = entry.value(QLatin1String("path")).toString();
            // An entry that is no JSON object ends up here as well, because toObject() then gives
            // an empty object without a path.
            if (relative.isEmpty()) {
                error = QStringLiteral("a member below \"%1\" has no path").arg(prefix);
                return;
            }
            Member member;
            member.path = joined(prefix, relative);
            QString const shape = entry.value(QLatin1String("shape")).toString();
            // An entry without a kind is an object; one with a kind that is not in the table is an
            // error.
            QString const kind = entry.value(QLatin1String("kind")).toString(QStringLiteral("object"));
            if (!kindFrom(kind, member.kind)) {
                error = QStringLiteral("\"%1\": unknown kind \"%2\"").arg(member.path, kind);
                return;
            }
            member.type = entry.value(QLatin1String("type")).toString();
            // "var" fits every property type when the contract is checked, so leaving out the type
            // means any type will do.
            if (member.isProperty() && member.type.isEmpty())
                member.type = QStringLiteral("var");
            // "args" may list the arguments or just give their number: a list of two entries and
            // the number 2 both store 2. Without it the -1 of Member stays, which accepts any
            // number.
            QJsonValue const args = entry.value(QLatin1String("args"));
            if (args.isArray())
                member.arguments = static_cast<int>(args.toArray().size());
            else if (args.isDouble())
                member.arguments = args.toInt();
            member.returns = entry.value(QLatin1String("returns")).toString();
            member.constant = entry.value(QLatin1String("constant")).toBool();
            member.optional = entry.value(QLatin1String("optional")).toBool();
            for (QJsonValue const role : entry.value(QLatin1String("roles")).toArray())
                member.roles.append(role.toString());
            // Appended before its contract and shape are expanded, so a holder precedes the
            // members it brings in, and an entry further down the file can replace one of those by
            // repeating its path.
            out.append(member);
            // Places the whole of another contract below this member: with "mode" as the path
            // here, that contract's "speed" becomes "mode.speed".
            QString const included = entry.value(QLatin1String("contract")).toString();
            if (!included.isEmpty())
                include(included, member.path, depth + 1);
            if (!shape.isEmpty()) {
                if (!shapes.contains(shape)) {
                    error = QStringLiteral("\"%1\": unknown shape \"%2\"").arg(member.path, shape);
                    return;
                }
                // The shape of an array describes its elements, not the list: for the array
                // "files" a shape member "name" becomes "files[].name", and for an object "file"
                // it becomes "file.name".
                QString const below = member.kind == Member::Kind::Array ? member.path + QStringLiteral("[]")
                                                                         : member.path;
                read(shapes.value(shape).toArray(), below, depth + 1);
            }
        }
    }

    // The members of the contract `name` below `prefix`, with its shapes
    // and the contracts it includes itself.
    void include(QString const& name, QString const& prefix, int depth)
    {
        if (depth > 8) {
            error = QStringLiteral("contracts include each other below \"%1\"").arg(prefix);
            return;
        }
        QJsonObject const json = readJson(folder + QLatin1Char('/') + name + QStringLiteral(".json"), error);
        if (!error.isEmpty())
            return;
        QJsonObject const own = json.value(QLatin1String("shapes")).toObject();
        // The table is shared by the whole load and the latest insert wins, so these shapes must
        // go in before the members below are read, and they stay in force for whatever is read
        // afterwards.
        for (auto it = own.begin(); it != own.end(); ++it)
            shapes.insert(it.key(), it.value());
        // Nested includes keep the same prefix, so their members sit beside this contract's own;
        // coming first, they can be replaced by them.
        for (QJsonValue const other : json.value(QLatin1String("includes")).toArray())
            include(other.toString(), prefix, depth + 1);
        read(json.value(QLatin1String("members")).toArray(), prefix, depth);
        for (QJsonValue const duty : json.value(QLatin1String("duties")).toArray()) {
            QJsonObject const entry = duty.toObject();
            duties.append(QStringLiteral("%1: %2").arg(joined(prefix, entry.value(QLatin1String("path")).toString()),
                                                       entry.value(QLatin1String("duty")).toString()));
        }
    }

    // Duties of included contracts only, with paths already prefixed; load() adds those of the
    // contract it was asked for.
    QStringList duties;
};

} // namespace

QString Member::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Read: return QStringLiteral("read-only property");
    case Kind::Write: return QStringLiteral("writable property");
    case Kind::Object: return QStringLiteral("object");
    case Kind::List: return QStringLiteral("list model");
    case Kind::Array: return QStringLiteral("list of objects");
    case Kind::Operation: return QStringLiteral("operation");
    case Kind::Signal: return QStringLiteral("signal");
    }
    return {};
}

QString Contract::folder()
{
    // QStringLiteral needs a literal, so the build must define the macro as a quoted string.
    return QStringLiteral(VIZIZI_CONTRACTS_DIR);
}

Contract Contract::load(QString const& name)
{
    Contract contract;
    // "terminalMode" becomes "terminalMode.json" in the contracts folder, while a name ending in
    // ".json" is used as the path as it stands. Shared shapes and includes come from the contracts
    // folder in both cases.
    QString const file = name.endsWith(QLatin1String(".json")) ? name
                                                               : folder() + QLatin1Char('/') + name + QStringLiteral(".json");
    // Read for every contract, even one that names no shape, so a missing shapes.json fails every
    // load.
    QJsonObject const shared = readJson(folder() + QStringLiteral("/shapes.json"), contract.error_);
    if (!contract.error_.isEmpty())
        return contract;
    QJsonObject const json = readJson(file, contract.error_);
    if (!contract.error_.isEmpty())
        return contract;

    Reader reader;
    reader.folder = folder();
    reader.shapes = shared.value(QLatin1String("shapes")).toObject();
    // A shape of the contract itself replaces a shared one of the same name.
    QJsonObject const own = json.value(QLatin1String("shapes")).toObject();
    for (auto it = own.begin(); it != own.end(); ++it)
        reader.shapes.insert(it.key(), it.value());
    for (QJsonValue const other : json.value(QLatin1String("includes")).toArray())
        reader.include(other.toString(), QString(), 1);
    reader.read(json.value(QLatin1String("members")).toArray(), QString(), 0);
    if (!reader.error.isEmpty()) {
        contract.error_ = QStringLiteral("%1: %2").arg(file, reader.error);
        return contract;
    }

    // A later entry for the same path replaces an earlier one (a shape's
    // read-only `value` that this model's views also write); every holder
    // on the way to a member is an object unless listed otherwise.
    QHash<QString, qsizetype> at;
    // `at` maps a path to its index in members_. Indexes stay right while the list grows, where
    // pointers to its elements could dangle. A replacement keeps the place of the first entry, so
    // the order of members does not change.
    for (Member const& member : reader.out) {
        auto const found = at.constFind(member.path);
        if (found != at.constEnd()) {
            contract.members_[*found] = member;
            continue;
        }
        at.insert(member.path, contract.members_.size());
        contract.members_.append(member);
    }
    // The size is read anew each round because the loop appends to the list it walks. For "a.b.c"
    // alone it adds "a.b" and then "a"; for "files[].name" it adds "files[]" and, if not listed,
    // "files". Each parent is shorter than its path, so the inner loop ends at the empty path or
    // at a holder already known.
    for (qsizetype i = 0; i < contract.members_.size(); ++i) {
        QString holder = contract.members_.at(i).parent();
        while (!holder.isEmpty() && !at.contains(holder)) {
            Member implied;
            implied.path = holder;
            at.insert(holder, contract.members_.size());
            contract.members_.append(implied);
            holder = implied.parent();
        }
    }

    // A file without a "name" goes by the name it was loaded with.
    contract.name_ = json.value(QLatin1String("name")).toString(name);
    contract.root_ = json.value(QLatin1String("root")).toString();
    contract.duties_ = reader.duties;
    for (QJsonValue const duty : json.value(QLatin1String("duties")).toArray()) {
        QJsonObject const entry = duty.toObject();
        contract.duties_.append(QStringLiteral("%1: %2").arg(entry.value(QLatin1String("path")).toString(),
                                                             entry.value(QLatin1String("duty")).toString()));
    }
    return contract;
}

// The pointer leads into this contract's own list, so it must not be used after the contract is
// gone. An unknown path gives null.
Member const* Contract::find(QString const& path) const
{
    for (Member const& member : members_) {
        if (member.path == path)
            return &member;
    }
    return nullptr;
}

// Direct children only: for "a" it gives "a.b" but not "a.b.c". The pointers are tied to this
// contract as those of find() are.
QList<Member const*> Contract::childrenOf(QString const& parent) const
{
    QList<Member const*> children;
    for (Member const& member : members_) {
        // An empty path is its own parent; the second test keeps such a member from being listed
        // as its own child.
        if (member.parent() == parent && member.path != parent)
            children.append(&member);
    }
    return children;
}

} // namespace support::contract
