/*
 * Finds a protocol's plain register command by its command byte; the first matching row wins, and
 * no match gives null.
 */
#include "FamilyDeclaration.h"

const RegisterCommand* FindRegisterCommand(std::span<const RegisterCommand> commands, uint8_t command)
{
    const auto found = std::ranges::find(commands, command, &RegisterCommand::command);
    return found != commands.end() ? &*found : nullptr;
}
