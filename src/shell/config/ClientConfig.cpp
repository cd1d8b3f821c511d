#include "shell/config/ClientConfig.h"

#include <exception>

#include "engine/reflect/Json.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

/// Unscrambled configuration text ends in a NUL, which no JSON reader takes.
std::string_view TrimTrailingNul(std::string_view text) {
    while (!text.empty() && text.back() == '\0') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

void ClientConfig::Describe(TypeBuilder<ClientConfig>& type) {
    // `content` is not read from the file: the parse sets it.
    type.Method("FromJson", &ClientConfig::FromJson, Script)
        .Field("app_comment_url", &ClientConfig::app_comment_url, Stored | Script)
        .Field("app_download_url", &ClientConfig::app_download_url, Stored | Script)
        .Field("app_version", &ClientConfig::app_version, Stored | Script)
        .Field("h5_res_version", &ClientConfig::h5_res_version, Stored | Script)
        .Field("bulletin_date", &ClientConfig::bulletin_date, Stored | Script)
        .Field("version_bulletin", &ClientConfig::version_bulletin, Stored | Script)
        .Field("cdn_list", &ClientConfig::cdn_list, Stored | Script)
        .Field("res_url", &ClientConfig::res_url, Stored | Script)
        .Field("res_version", &ClientConfig::res_version, Stored | Script)
        .Field("update_range", &ClientConfig::update_range, Stored | Script)
        .Field("res_notify_size", &ClientConfig::res_notify_size, Stored | Script)
        .Field("res_notify_mode", &ClientConfig::res_notify_mode, Stored | Script)
        .Field("res_notify_type", &ClientConfig::res_notify_type, Stored | Script)
        .Field("domain_dyn_conf", &ClientConfig::domain_dyn_conf, Stored | Script)
        .Field("domain_gam", &ClientConfig::domain_gam, Stored | Script)
        .Field("domain_proxy", &ClientConfig::domain_proxy, Stored | Script)
        .Field("backup_domain_list", &ClientConfig::backup_domain_list, Stored | Script)
        .Field("domain_login_record", &ClientConfig::domain_login_record, Stored | Script)
        .Field("report_start", &ClientConfig::report_start, Stored | Script)
        .Field("report_patch", &ClientConfig::report_patch, Stored | Script)
        .Field("report_exception", &ClientConfig::report_exception, Stored | Script)
        .Field("report_page_event", &ClientConfig::report_page_event, Stored | Script)
        .Field("sh_version_list", &ClientConfig::sh_version_list, Stored | Script)
        .Field("sh_ad_list", &ClientConfig::sh_ad_list, Stored | Script)
        .Field("tj_version_list", &ClientConfig::tj_version_list, Stored | Script)
        .Field("review_open_state", &ClientConfig::review_open_state, Stored | Script)
        .Field("review_cdn_list", &ClientConfig::review_cdn_list, Stored | Script)
        .Field("review_domain_proxy", &ClientConfig::review_domain_proxy, Stored | Script)
        .Field("mainland_status", &ClientConfig::mainland_status, Stored | Script)
        .Field("serverlist_group", &ClientConfig::serverlist_group, Stored | Script)
        .Field("server_list_sid", &ClientConfig::server_list_sid, Stored | Script)
        .Field("server_list_version", &ClientConfig::server_list_version, Stored | Script)
        .Field("open_sid_poll", &ClientConfig::open_sid_poll, Stored | Script)
        .Field("auto_select_server", &ClientConfig::auto_select_server, Stored | Script)
        .Field("url_kefu", &ClientConfig::url_kefu, Stored | Script)
        .Field("website_url", &ClientConfig::website_url, Stored | Script)
        .Field("sdk_type", &ClientConfig::sdk_type, Stored | Script)
        .Field("open_https", &ClientConfig::open_https, Stored | Script)
        .Field("enable_pay", &ClientConfig::enable_pay, Stored | Script)
        .Field("voice_state", &ClientConfig::voice_state, Stored | Script)
        .Field("twitter_callback_url", &ClientConfig::twitter_callback_url, Stored | Script)
        .Field("fb_permissions", &ClientConfig::fb_permissions, Stored | Script)
        .Field("func_open", &ClientConfig::func_open, Stored | Script)
        .Field("pre_status", &ClientConfig::pre_status, Stored | Script)
        .Field("customer_email", &ClientConfig::customer_email, Stored | Script)
        .Field("open_third_login", &ClientConfig::open_third_login, Stored | Script)
        .Field("age_version", &ClientConfig::age_version, Stored | Script)
        .Field("app_use_rgx", &ClientConfig::app_use_rgx, Stored | Script)
        .Field("cg_type", &ClientConfig::cg_type, Stored | Script)
        .Field("applyidfa_status", &ClientConfig::applyidfa_status, Stored | Script)
        .Field("content", &ClientConfig::content, Script)
        .Field("rw_permission", &ClientConfig::rw_permission, Stored | Script)
        .Field("ext_param", &ClientConfig::ext_param, Stored | Script);
}

std::optional<ClientConfig> ClientConfig::FromJson(std::string_view text) {
    try {
        ClientConfig config = Json::FromJson<ClientConfig>(TrimTrailingNul(text), "cc.json");
        config.content = std::string(text);
        return config;
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        Logger::LogError("[AppConfigManager] ClientConfig FromJson:" + std::string(text));
        return std::nullopt;
    }
}

} // namespace Vantor
