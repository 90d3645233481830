/*
 * Gathers the receiver's models as properties of one object for the views. Data objects come from
 * the owned data layer and settings from the collection, and both meet in the constructor. The
 * properties are CONSTANT because the models are plain members whose addresses stay the same for
 * the life of this object.
 */
#pragma once

#include "razero/IData.h"
#include "razero/model/Files.h"
#include "razero/model/Info.h"
#include "razero/model/Meas.h"
#include "razero/model/Params.h"
#include "razero/model/Ports.h"
#include "razero/model/Satellites.h"
#include "razero/model/Scripts.h"
#include "razero/model/Tools.h"
#include "settings/ICollection.h"

#include <QObject>

#include <memory>

namespace razero {

// The views' root of one Razero receiver: it owns the data layer and keeps one
// model per area over it. The models are destroyed before the data they watch.
class Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::Info* info READ info CONSTANT)
    Q_PROPERTY(razero::model::Meas* meas READ meas CONSTANT)
    Q_PROPERTY(razero::model::Files* files READ files CONSTANT)
    Q_PROPERTY(razero::model::Params* params READ params CONSTANT)
    Q_PROPERTY(razero::model::Ports* ports READ ports CONSTANT)
    Q_PROPERTY(razero::model::Satellites* satellites READ satellites CONSTANT)
    Q_PROPERTY(razero::model::Tools* tools READ tools CONSTANT)
    Q_PROPERTY(razero::model::Scripts* scripts READ scripts CONSTANT)

public:
    // data must not be null: the constructor reads its accessors at once.
    Model(std::unique_ptr<IData> data, settings::ICollection& collection);
    ~Model() override;

    // This and the other getters point at members, so a caller must not delete the result or keep
    // it longer than this object.
    model::Info* info() { return &m_info; }
    model::Meas* meas() { return &m_meas; }
    model::Files* files() { return &m_files; }
    model::Params* params() { return &m_params; }
    model::Ports* ports() { return &m_ports; }
    model::Satellites* satellites() { return &m_satellites; }
    model::Tools* tools() { return &m_tools; }
    model::Scripts* scripts() { return &m_scripts; }

private:
    // Must stay the first member: members are built from top to bottom and destroyed in reverse,
    // so further down it would be missing when the models above it are built.
    std::unique_ptr<IData> const m_data;
    model::Info m_info;
    model::Meas m_meas;
    model::Files m_files;
    model::Params m_params;
    model::Ports m_ports;
    model::Satellites m_satellites;
    model::Tools m_tools;
    model::Scripts m_scripts;
};

} // namespace razero
