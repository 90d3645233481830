/*
 * Connects each model to its data object and, where the model takes them, to its settings.
 */
#include "razero/Model.h"

namespace razero {

// The parameter is empty once moved, so the other initialisers go through m_data, which must be
// set first.
Model::Model(std::unique_ptr<IData> data, settings::ICollection& collection)
    : m_data(std::move(data))
    , m_info(m_data->info())
    , m_meas(collection.receiver().razero().meas(), m_data->meas())
    , m_files(collection.receiver().razero().file(), m_data->files())
    , m_params(collection.receiver().razero().params(), m_data->params())
    , m_ports(m_data->ports())
    , m_satellites(m_data->satellites(), collection.satellites())
    , m_tools(collection.receiver().razero().tools(), m_data->tools())
    , m_scripts(m_data->scripts())
{
}

Model::~Model() = default;

} // namespace razero
