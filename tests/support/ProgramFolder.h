#pragma once

#include <QString>
#include <QTemporaryDir>

namespace support {

// A throw-away place to run the program from: an application folder holding
// a copy of the running test executable and an empty configuration folder
// for XDG_CONFIG_HOME. Everything goes with the object.
class ProgramFolder
{
public:
    // copyName: the name of the copy inside the application folder.
    explicit ProgramFolder(QString const& copyName);

    ProgramFolder(ProgramFolder const&) = delete;
    ProgramFolder& operator=(ProgramFolder const&) = delete;

    // False when a folder or the copy could not be made.
    bool isValid() const { return m_valid; }
    QString const& folder() const { return m_folder; }
    QString const& config() const { return m_config; }
    QString const& program() const { return m_program; }
    QString settingsPath() const;

    // The last connection of the settings file: TCP to 127.0.0.1 at port,
    // no proxy, both device families allowed, lastProtocol tried first.
    void pointAt(quint16 port, int lastProtocol) const;

private:
    QTemporaryDir m_dir;
    QString const m_folder;
    QString const m_config;
    QString const m_program;
    bool m_valid = false;
};

} // namespace support
