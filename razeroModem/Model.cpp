/*
 * Joins each view model to its part of the data root and, where it has one, to its settings, and
 * passes update() on to the parameters model.
 */
#include "razeroModem/Model.h"

#include "settings/ICollection.h"

namespace razero_modem {

// The models are built from m_data, not from data, which is empty after the move. The pointer must
// not be null, as it is dereferenced at once.
Model::Model(std::unique_ptr<IData> data, settings::ICollection& settings)
    : m_data(std::move(data))
    , m_params(settings.receiver().razeroModem().params(), m_data->params())
    , m_terminal(m_data->terminal())
    , m_tools(settings.receiver().razeroModem().tools(), m_data->tools())
    , m_scripts(m_data->scripts())
{
    connect(this, &Model::update, &m_params, &model::Params::update);
}

Model::~Model() = default;

} // namespace razero_modem
