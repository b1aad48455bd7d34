#include "write/unitcompare.h"

#include "link/conversation.h"

using namespace commands;

namespace unitcompare {

bool CompareResult::differs() const
{
    for (const comparison::ComparisonRow &row : rows) {
        if (row.differs)
            return true;
    }
    return false;
}

CompareResult compareUnit(const PortSettings &port, const Profile &profile,
                          const std::optional<QString> &counterId)
{
    CompareResult result;
    result.read = conversation::readUnit(port);
    if (result.read.complete)
        result.rows = comparison::compare(result.read.reading, profile, counterId);
    return result;
}

} // namespace unitcompare
