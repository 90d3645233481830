/*
 * Sets up the file-list panel for the tests: settings in a temporary file, a recording hub, the
 * data layer on that hub and the model on top. A test calls read() to request and answer a list,
 * looks at the rows, and compares what the hub recorded with the request lines built here. The
 * settings must be written before the model is built, since it takes its starting order from them.
 */
#pragma once

#include "razero/data/files/List.h"
#include "razero/model/files/List.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace test {

// The names, sizes and dates differ in order, so a sorted list can be told from the receiver's own
// order. The third name holds the single byte E9 for its accented letter, which is Latin-1 and not
// valid UTF-8.
inline QByteArray const threeFiles = "B10,2048,2024-05-01 10:00:00\r\n"
                                     "B9,100,2024-04-30 08:00:00\r\n"
                                     "\xE9t\xE9.log,300,2024-04-29 08:00:00\r\n";

// The id between the dollar signs comes back with the answer: the tests use "FDel" for a single
// removal and "FDlAll" for a remove-all run.
inline QByteArray removeLine(QByteArray const& id, QByteArray const& name)
{
    return "$" + id + "$SET,INTMEM,FILE,DELETE," + name + "\r\n";
}

inline QByteArray const listRequest = "$FList$GET,INTMEM,LIST\r\n";

// The file-list panel over the real data layer and hub, with its settings in
// a throw-away file.
struct Fixture
{
    explicit Fixture(int column = -1, bool ascending = true)
    {
        settings.receiver().razero().file().sorting().column().setValue(column);
        settings.receiver().razero().file().sorting().order().setValue(ascending);
        data = std::make_unique<razero::data::files::List>(hub, settings.connection());
        model = std::make_unique<razero::model::files::List>(settings.receiver().razero().file().sorting(), *data);
    }

    razero::model::files::list::Files& files() { return *model->files(); }

    // The panel asks for the list and the receiver answers.
    void read(QByteArray const& body)
    {
        // The request goes out first, under the id "FList"; the body is then answered under the
        // same id.
        emit model->update();
        hub.respond(body, "FList");
    }

    QStringList rows()
    {
        QStringList names;
        for (int row = 0; row < files().rowCount(); ++row)
            names.append(files().index(row).data(razero::model::files::list::Files::Name).toString());
        return names;
    }

    // Destruction runs from the bottom up: the model goes before the data it refers to, and both
    // before the hub and the settings.
    QTemporaryDir dir;
    settings::Collection settings{dir.filePath(QStringLiteral("ViziziZIDU.ini"))};
    support::RecordingHub hub;
    std::unique_ptr<razero::data::files::List> data;
    std::unique_ptr<razero::model::files::List> model;
};

// Every signal of the remove-all run, with the argument of count().
inline void recordRun(razero::model::files::List& list, QStringList& calls)
{
    auto* all = list.removeAll();
    QObject::connect(all, &razero::model::files::list::RemoveAll::count, all,
                     [&calls](qsizetype n) { calls.append(QStringLiteral("count(%1)").arg(n)); });
    QObject::connect(all, &razero::model::files::list::RemoveAll::step, all, [&calls] { calls.append("step"); });
    QObject::connect(all, &razero::model::files::list::RemoveAll::finished, all,
                     [&calls] { calls.append("finished"); });
}

} // namespace test
