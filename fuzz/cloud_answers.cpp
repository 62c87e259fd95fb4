// Answers of the cloud service as the client reads them: file lists, JSON
// objects, the corporate user record and addresses' query parameters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DocEngine/CDrawlibApp.h"
#include "FuzzSupport.h"
#include "cloud/CloudService.h"
#include "cloud/WCorporateAuthenticationDS.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CDrawlibApp app;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const CloudService::FileList list = CloudService::ReadFileList(input);
    for (const auto& file : list.files) FuzzSupport::Require(input.size() >= file.id.size(), "ids come from the text");
    if (const auto object = CloudService::ParseObject(input)) {
        WCorporateAuthenticationDS::ApplyCorporateUser(*object);
        FuzzSupport::Require(app.GetCorporateAuthInfo() != nullptr, "a user object installs a record");
    }
    const std::string value = CloudService::QueryParam(input, "token");
    FuzzSupport::Require(value.size() <= input.size(), "a parameter is never longer than its address");
    return 0;
}
