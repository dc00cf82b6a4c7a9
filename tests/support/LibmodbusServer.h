#pragma once

#include <modbus/modbus.h>

#include <atomic>
#include <cstdint>
#include <thread>

// libmodbus as the Modbus RTU server at the device end of a line (a pseudo-terminal's
// master descriptor): an implementation independent of ours that answers our requests
// from its own register tables, holding and input registers `registers` long from
// `firstRegister`. Its read replies count bytes where the Vesk devices count registers,
// so for reads only its acceptance of our request is comparable.
class LibmodbusServer {
public:
    LibmodbusServer(int fd, int slave, int firstRegister, int registers);
    ~LibmodbusServer();
    LibmodbusServer(const LibmodbusServer&) = delete;
    LibmodbusServer& operator=(const LibmodbusServer&) = delete;

    uint16_t& HoldingRegister(int address) { return m_mapping->tab_registers[address - m_firstRegister]; }
    uint16_t& InputRegister(int address) { return m_mapping->tab_input_registers[address - m_firstRegister]; }
    // Requests it took as addressed to it and answered.
    int Answered() const { return m_answered; }

private:
    void Serve();

    int m_firstRegister;
    modbus_t* m_context;
    modbus_mapping_t* m_mapping;
    std::atomic<int> m_answered{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
