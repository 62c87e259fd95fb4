// A cloud test's world: certificates made once per run, a peer, and the
// client's settings pointed at it (restored afterwards).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "cloud/CloudPreferences.h"
#include "tests/cloud/CloudPeer.h"

namespace CloudTest {

inline const Certificates& TestCertificates() {
    static const Certificates certificates = MakeCertificates(
        std::filesystem::temp_directory_path() / ("qz-cloud-certs-" + std::to_string(::getpid())));
    return certificates;
}

inline constexpr const char* kCredential = "Basic YWJjZGVmZ2hpamtsbW5vcHFyc3R1dnd4eXo6MTI=";

class CloudFixture : public ::testing::Test {
protected:
    void SetUp() override {
        peer = std::make_unique<CloudPeer>(TestCertificates());
        QZPrefs::CloudEnvironment = QvoString(L"PROD");
        QZPrefs::CloudServiceUrls[3] = QvoString::FromUtf8(peer->Url("/api/"));
        QZPrefs::CloudWebAppUrls[3] = QvoString::FromUtf8(peer->Url("/web/"));
        QZPrefs::CloudClientCredential = QvoString::FromUtf8(kCredential);
        QZPrefs::CloudCaFile = QvoString::FromUtf8(TestCertificates().caFile);
    }
    void TearDown() override {
        for (auto& url : QZPrefs::CloudServiceUrls) url = QvoString();
        for (auto& url : QZPrefs::CloudWebAppUrls) url = QvoString();
        QZPrefs::CloudClientCredential = QvoString();
        QZPrefs::CloudCaFile = QvoString();
        QZPrefs::CloudCorporateMode = false;
        peer.reset();
    }
    std::unique_ptr<CloudPeer> peer;
};

}  // namespace CloudTest
