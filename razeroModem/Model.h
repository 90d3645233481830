/*
 * Holds the modem's view models as plain members and exposes them to the views as constant
 * properties. The data root comes in through the constructor, and the models work on references
 * into it. Callers trigger a refresh with the update() signal, which the constructor connects to
 * the parameters model.
 */
#pragma once

#include "razeroModem/IData.h"
#include "razeroModem/model/Params.h"
#include "razeroModem/model/Scripts.h"
#include "razeroModem/model/Terminal.h"
#include "razeroModem/model/Tools.h"

#include <QObject>

#include <memory>

namespace settings {
class ICollection;
}

namespace razero_modem {

// The modem's model root for the views. Owns the data root and destroys it
// after every model.
class Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero_modem::model::Params* params READ params CONSTANT)
    Q_PROPERTY(razero_modem::model::Terminal* terminal READ terminal CONSTANT)
    Q_PROPERTY(razero_modem::model::Tools* tools READ tools CONSTANT)
    Q_PROPERTY(razero_modem::model::Scripts* scripts READ scripts CONSTANT)

public:
    Model(std::unique_ptr<IData> data, settings::ICollection& settings);
    ~Model() override;

    // The four getters return addresses of members: they are never null, stay the same for the
    // life of the Model and must not be deleted by the caller.
    model::Params* params() { return &m_params; }
    model::Terminal* terminal() { return &m_terminal; }
    model::Tools* tools() { return &m_tools; }
    model::Scripts* scripts() { return &m_scripts; }

signals:
    void update();
    void idle();

private:
    // Must stay the first member: the models below are initialised from it, and members are
    // destroyed in reverse order, so their references into it stay valid to the end.
    std::unique_ptr<IData> const m_data;
    model::Params m_params;
    model::Terminal m_terminal;
    model::Tools m_tools;
    model::Scripts m_scripts;
};

} // namespace razero_modem
