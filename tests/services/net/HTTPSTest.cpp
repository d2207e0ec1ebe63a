// An https endpoint: the server's certificate is checked, so the chain runs only when the certificate
// is trusted, here through the trusted-certificates setting.
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "NetTestSupport.h"
#include "services/net/HTTPClient.h"
#include "support/TempDir.h"

namespace {

/// A self-signed certificate for 127.0.0.1 and its key, made for one test run.
class LoopbackCertificate {
public:
    // Fills in the certificate field by field and signs it with its own key. The signature covers
    // the other fields, so signing has to stay the last step.
    LoopbackCertificate() : m_Key(EVP_EC_gen("P-256")), m_Cert(X509_new()) {
        X509* cert = m_Cert.get();
        // Versions count from zero, so 2 means X.509 v3, which the extensions below require.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Starts an hour in the past, so the certificate is already valid when the test connects.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, m_Key.get());
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, as a self-signed certificate needs.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // The client connects to an IP address, which OpenSSL matches against the IP entry of the
        // alternative names and not against the CN. CA:TRUE lets the certificate act as its own
        // issuer.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert, ext, -1);
            // X509_add_ext stores a copy, so this one still has to be freed.
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert, m_Key.get(), EVP_sha256());
    }
    // The pointers from cert() and key() are borrowed; the class keeps ownership and frees both.
    X509* cert() const { return m_Cert.get(); }
    EVP_PKEY* key() const { return m_Key.get(); }
    /// Writes the certificate as PEM to `path`.
    void WritePem(const std::string& path) const {
        FILE* file = std::fopen(path.c_str(), "w");
        // ASSERT works in functions returning void and leaves just this one, so the fixture's
        // constructor would go on.
        ASSERT_NE(file, nullptr);
        PEM_write_X509(file, m_Cert.get());
        std::fclose(file);
    }

private:
    struct FreeKey {
        void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    };
    struct FreeCert {
        void operator()(X509* c) const { X509_free(c); }
    };
    std::unique_ptr<EVP_PKEY, FreeKey> m_Key;
    std::unique_ptr<X509, FreeCert> m_Cert;
};

class HTTPSTest : public ::testing::Test {
protected:
    HTTPSTest() {
        NetTest::ResetAppConst();
        certificate.WritePem(caFile);
        server.Script(0, {R"({"s":1,"nt":"1700000000"})", ""});
        server.Script(1, {R"({"s":1,"uid":"u42"})", ""});
        server.Script(5000, {R"({"s":1,"se":[{"id":7}]})", ""});
        server.Script(2, {R"({"s":1,"login_token":"T0k","ts":["127.0.0.1","40123"]})", ""});
    }
    ~HTTPSTest() override { NetTest::ResetAppConst(); }

    // Returns how often the callback ran, or -1 if a step did not finish in time, so a hang
    // differs from a failed chain, which gives 0.
    int RunChain(const std::string& trusted) {
        Net::NetConfig config;
        config.httpEndpoint = server.Endpoint("https");
        config.userName = "qv";
        config.loginFlag = "qvtest";
        config.caCertFile = trusted;
        HTTPClient client(config);
        int callbacks = 0;
        client.GetServerTime([&] { ++callbacks; });
        while (client.IsBusy()) {
            if (!client.Finished().WaitForSize(1, NetTest::WaitLimit)) return -1;
            client.Update();
        }
        return callbacks;
    }

    // The order of these members matters: the path needs the directory, the TLS server needs the
    // certificate and key, and the loopback server takes a pointer to the TLS server. Destruction
    // runs the other way round.
    TestSupport::TempDir dir;
    const std::string caFile = (dir.path() / "server.pem").string();
    LoopbackCertificate certificate;
    httplib::SSLServer tls{certificate.cert(), certificate.key()};
    NetTest::LogWaiter log;
    NetTest::LoopbackHttpServer server{&tls};
};

TEST_F(HTTPSTest, TrustedCertificateCarriesTheWholeChain) {
    EXPECT_EQ(RunChain(caFile), 1);
    EXPECT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(AppConst::SocketServerToken, "T0k");
}

TEST_F(HTTPSTest, UntrustedCertificateStopsTheChainBeforeAnythingIsSent) {
    EXPECT_EQ(RunChain(""), 0);
    // The handshake fails before any HTTP is written, so not even the first form reaches the
    // server.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(log.Count("获取服务器时间失败"), 1);
    // The exact text proves that the certificate check stopped the chain, not a refused connection
    // or a timeout.
    EXPECT_EQ(
        log.Count(
            "HTTPClient : GetServerTime() : the request failed: TLS handshake: certificate verify failed"),
        1);
}

}  // namespace
