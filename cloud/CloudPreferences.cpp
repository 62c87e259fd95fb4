/*
 * Defines the settings objects the cloud client reads, each bound to a section, a key and a
 * default value.
 */
#include "cloud/CloudPreferences.h"

namespace QZPrefs {
// "PROD" has no row in CloudEnvironmentIndexOf and so reaches slot 3 through its fallback.
CSecretAppPrefObject<QvoString> CloudEnvironment(L"Cloud", L"Ryx", QvoString(L"PROD"));
// The order must match the numbers from CloudEnvironmentIndexOf, which index both arrays directly;
// "RC" shares the Staging entry.
CSecretAppPrefObject<QvoString> CloudServiceUrls[4] = {
    {L"Cloud", L"ServiceUrlTrunk", QvoString()},
    {L"Cloud", L"ServiceUrlStaging", QvoString()},
    {L"Cloud", L"ServiceUrlBeta", QvoString()},
    {L"Cloud", L"ServiceUrlProduction", QvoString()},
};
CSecretAppPrefObject<QvoString> CloudWebAppUrls[4] = {
    {L"Cloud", L"WebAppUrlTrunk", QvoString()},
    {L"Cloud", L"WebAppUrlStaging", QvoString()},
    {L"Cloud", L"WebAppUrlBeta", QvoString()},
    {L"Cloud", L"WebAppUrlProduction", QvoString()},
};
CSecretAppPrefObject<QvoString> CloudClientCredential(L"Cloud", L"ClientCredential", QvoString());
CSecretAppPrefObject<bool> CloudCorporateMode(L"Cloud", L"CorporateMode", false);
CSecretAppPrefObject<QvoString> CloudCaFile(L"Cloud", L"CaFile", QvoString());
}  // namespace QZPrefs
