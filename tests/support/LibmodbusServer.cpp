/*
 * Runs a libmodbus RTU server on a background thread over a descriptor the caller keeps. The
 * constructor builds the context and register tables, then starts Serve, which polls until the
 * destructor sets the stop flag and joins the thread.
 */
#include "LibmodbusServer.h"

LibmodbusServer::LibmodbusServer(int fd, int slave, int firstRegister, int registers)
    : m_firstRegister(firstRegister),
      m_context(modbus_new_rtu("/dev/null", 9600, 'N', 8, 1)),
      m_mapping(modbus_mapping_new_start_address(0, 0, 0, 0, firstRegister, registers, firstRegister, registers))
{
    modbus_set_slave(m_context, slave);
    // The context is never connected, so this descriptor is what it reads and writes.
    modbus_set_socket(m_context, fd);
    // Short, so that the thread notices when it must stop.
    modbus_set_indication_timeout(m_context, 0, 50000);
    m_thread = std::thread([this] { Serve(); });
}

LibmodbusServer::~LibmodbusServer()
{
    m_stop = true;
    m_thread.join();
    modbus_mapping_free(m_mapping);
    modbus_free(m_context); // the line's descriptor stays with its owner
}

void LibmodbusServer::Serve()
{
    uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
    while (!m_stop) {
        const int size = modbus_receive(m_context, request);
        if (size > 0 && modbus_reply(m_context, request, size, m_mapping) > 0)
            ++m_answered;
    }
}
