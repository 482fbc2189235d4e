#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/launch_spec.h"
#include "records/run_record.h"

// The stored run records, one run a line:
//
//   name  to Xo Yo Vo Oo m C  to Xo Yo Vo Oo m C  t  outcome calls digest  span checks...
//
// the fifteen slider positions (projectile 1, projectile 2, the end time),
// then the run's record: "refused", "frame" or "drawn", the number of calls,
// the digest in 16 hexadecimal digits and a check of each span in 8. Lines
// starting with '#' are comments.
namespace balvento::records {

struct StoredRun {
    std::string name;
    RunInputs inputs;
    RunRecord record;
    int line = 0;  // in the file, from 1
};

// The runs of a records file; an empty result and the reason when a line does
// not read.
struct ReadRecords {
    std::vector<StoredRun> runs;
    std::string error;
};

ReadRecords readRecords(std::istream& in);

// One run's line, as the file holds it.
std::string recordLine(const StoredRun& run);

// The fifteen slider positions in the file's order, for messages.
std::string slidersText(const RunInputs& inputs);

}  // namespace balvento::records
