/*
 * Maps transaction codes to the resource ids of undo history entries, with a fallback id for codes
 * outside the table. Both the table and the fallback are built during static initialisation, so
 * static initialisers in other files must not rely on them.
 */
#include "datasources/UndoHistory/UndoHistoryIds.h"

namespace UndoHistoryIds {
namespace {

// Each code may appear once; of two entries with the same code the map would keep only one.
const std::map<uint32_t, QvoString> s_byCode = {
    {16, L"d157f7d1-9466-4caa-4109-992f9dbf7d64"},  {17, L"8849673f-3ad9-daaf-48f9-a7cc7c82f25b"},
    {19, L"94db047d-7e6e-8e8a-4b80-1f5192a2269b"},  {22, L"7c940652-8c2c-af94-480c-ece0807491e2"},
    {23, L"0efb38d3-a08b-46bf-46e1-543120aff6af"},  {26, L"447d137f-0109-6fb8-4a52-eea2b7045d96"},
    {27, L"643d48b8-4778-e9a6-49bf-02a1f6027563"},  {41, L"0cde30fa-0f7b-4b9d-418b-216ed832dcf8"},
    {48, L"a2945843-5605-5da6-4ada-8bcd80702846"},  {49, L"63293c2a-a33a-d29b-4e69-418c5b2744c0"},
    {50, L"e18170fc-8985-c6ad-49a2-dfb17cebd52a"},  {51, L"9834109b-1e7c-1eb3-4eab-d2a851c26cb5"},
    {64, L"005a2c53-4a6f-fba0-4f71-2bb9ad7896dc"},  {72, L"53b419e9-3706-a9b8-4514-92df3e6f77b1"},
    {76, L"2f2ce10b-d184-93b5-43e1-56db7aaa359d"},  {82, L"748e4a9f-6a18-0694-4a97-313b287955d2"},
    {164, L"7dd0cab7-eb8d-0fb6-42ac-562bb10c4f35"}, {169, L"f54b7c6b-851f-dcbd-4510-0036617d33e8"},
    {305, L"ae7fd905-f8cf-3192-4073-eb32eda1c0d8"}, {311, L"8d70cb1b-5839-b797-4d1e-09dc78b2eb68"},
    {328, L"5f78443d-c11d-15ae-4f65-305513f756d5"}, {341, L"955ab3c9-734e-669b-4be9-11ad9ce5f7d5"},
    {356, L"bd0eb889-ab8e-26b4-4f73-a08e2530fe97"}, {359, L"f3b3cbe7-f56b-be8f-47b4-d2bd722e647b"},
    {360, L"fb011bae-8e70-18a5-49c3-8526b8199831"},
};

}  // namespace

const QvoString DefaultItemId(L"697dcfd3-9282-038e-434c-decd588a1afb");

const std::map<uint32_t, QvoString>& ByTransactionCode() { return s_byCode; }

// A supplied id wins even when the table knows the code. With none supplied, code 17 gets its
// table entry, while 18, which the table lacks, gets DefaultItemId.
QvoString ItemIdFor(uint32_t transactionCode, const QvoString& suppliedId) {
    if (!suppliedId.empty()) return suppliedId;
    auto it = s_byCode.find(transactionCode);
    return it == s_byCode.end() ? DefaultItemId : it->second;
}

}  // namespace UndoHistoryIds
