#include "CedarFloatPoint.h"

#include "CCommManager.h"

namespace {
constexpr int kWriteFloat = 31;
}

bool CedarFloatPoint::SaveValue(CCommManager* manager)
{
    return manager->WriteCedarFloat(m_address, kWriteFloat, ValueAsFloat()) && Commit(manager);
}
