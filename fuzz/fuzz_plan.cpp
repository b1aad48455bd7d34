// A plan file comes from a spreadsheet someone else made: whatever parse() takes must be whole
// (every row an ID, each label once), and written back and read again it is the same plan.
#include "fuzzsupport.h"
#include "link/hexid.h"
#include "plan/planfile.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), int(size));
    const plan::ParseResult parsed = plan::parse(content);
    FUZZ_CHECK(parsed.ok() || parsed.rows.isEmpty());
    if (!parsed.ok())
        return 0;
    QSet<QString> labels;
    for (const plan::Row &row : parsed.rows) {
        FUZZ_CHECK(!row.label.isEmpty() && !labels.contains(row.label));
        labels.insert(row.label);
        FUZZ_CHECK(row.localId.size() == 4 && hexid::normalized(row.localId) == row.localId);
        FUZZ_CHECK(row.multicastIds.size() <= plan::maxMulticastIds);
        FUZZ_CHECK(row.outside || row.castMode.has_value());
    }
    const plan::ParseResult again = plan::parse(plan::toCsv(parsed.rows));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.rows == parsed.rows);
    return 0;
}
