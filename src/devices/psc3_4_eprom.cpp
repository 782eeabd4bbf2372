/*
 * Decodes a ПСЧ meter record's single total-energy value from two BCD bytes as a double, and
 * treats the meter's all-F record as no value. ParseAnswer reuses ParseRecord because answers
 * carry the same bytes.
 */
#include "devices/psc3_4_eprom.h"

#include <algorithm>
#include <cctype>

#include "adapters/value_codec.h"
#include "devices/psc_requests.h"

namespace voz {

namespace {

// True only for exactly four characters, each an F in either case, so both "ffff" and "FFFF"
// count. Any other length goes to normal decoding.
bool isNoValue(std::string_view record) {
    return record.size() == 4 && std::all_of(record.begin(), record.end(), [](char c) {
               return std::toupper(static_cast<unsigned char>(c)) == 'F';
           });
}

}  // namespace

TPSC3_4Adapter_::TPSC3_4Adapter_(TAdaptersEprom* AOwner) : TParametersAdapter(AOwner) {
    Count = 1;
    InitParameter("Суммарная энергия", "", 2, vcBcd, 0, TPSC3_4Eprom::RecordSize, 0, 1, 2, 9, 9,
                  vtDouble, 1.0, 0.0, Parameters[0]);
}

std::unique_ptr<TZeredaDataBlock> TPSC3_4Adapter_::ParseRecord(std::string_view Record,
                                                               TResultCode& Result) {
    auto block = std::make_unique<TZeredaDataBlock>();
    block->Values.resize(1);
    // The parameter's own value is emptied too, so the previous reading does not stay. Result is
    // written only on this path; after a decoded record it keeps whatever the caller passed in.
    if (isNoValue(Record)) {
        Parameters[0].Value = TVariant::Empty();
        block->Values[0] = {TVariant::Empty(), Parameters[0].Name};
        Result = psc::results::BadValue;
        return block;
    }
    TVariant value;
    ReadParameter(Record, 0, value, 0);
    SetValue(0, value, block->Values[0]);
    return block;
}

std::unique_ptr<TZeredaDataBlock> TPSC3_4Adapter_::ParseAnswer(std::string_view Answer,
                                                               TResultCode& Result) {
    return ParseRecord(Answer, Result);
}

}  // namespace voz
