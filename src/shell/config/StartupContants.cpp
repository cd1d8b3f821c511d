/*
 * Makes the start-up step constants readable from scripts, one property per constant. Describe is
 * run through the type registry, and the getters it adds hold no state: each returns the constant
 * of the same name, so a changed value in the struct needs no edit here. A new constant does need
 * its own entry, or scripts will not see it.
 */
#include "shell/config/StartupContants.h"

namespace Vantor {

// The quoted name is what scripts look up, and nothing ties it to the constant that the lambda
// returns. When an entry is copied to make another, both places have to change; otherwise the code
// still compiles and the new name reads as the old step.
void StartupContants::Describe(TypeBuilder<StartupContants>& type) {
    // The unary plus turns a lambda without captures into a plain function pointer, so that
    // Property receives an ordinary function type, as it does from the getters in ProxyEvent.cpp,
    // and not a distinct closure type for every entry.
    type.Property(
            "game_start", +[] { return game_start; }, Script)
        .Property(
            "send_w001", +[] { return send_w001; }, Script)
        .Property(
            "receive_w001", +[] { return receive_w001; }, Script)
        .Property(
            "parse_w001_success", +[] { return parse_w001_success; }, Script)
        .Property(
            "CG_start", +[] { return CG_start; }, Script)
        .Property(
            "CG_end", +[] { return CG_end; }, Script)
        .Property(
            "before_show_bulletin", +[] { return before_show_bulletin; }, Script)
        .Property(
            "end_show_bulletin", +[] { return end_show_bulletin; }, Script)
        .Property(
            "before_init_sdk", +[] { return before_init_sdk; }, Script)
        .Property(
            "before_app_update", +[] { return before_app_update; }, Script)
        .Property(
            "before_res_update", +[] { return before_res_update; }, Script)
        .Property(
            "update_check_patches", +[] { return update_check_patches; }, Script)
        .Property(
            "update_check_patches_error", +[] { return update_check_patches_error; }, Script)
        .Property(
            "update_no_patch", +[] { return update_no_patch; }, Script)
        .Property(
            "update_breakpoint_download", +[] { return update_breakpoint_download; }, Script)
        .Property(
            "update_download_patch", +[] { return update_download_patch; }, Script)
        .Property(
            "update_stop", +[] { return update_stop; }, Script)
        .Property(
            "update_download_success", +[] { return update_download_success; }, Script)
        .Property(
            "update_download_error", +[] { return update_download_error; }, Script)
        .Property(
            "update_check_crc_valid", +[] { return update_check_crc_valid; }, Script)
        .Property(
            "update_check_crc_invalid", +[] { return update_check_crc_invalid; }, Script)
        .Property(
            "update_restart_download_patch", +[] { return update_restart_download_patch; }, Script)
        .Property(
            "update_mount_patch_failed", +[] { return update_mount_patch_failed; }, Script)
        .Property(
            "update_success", +[] { return update_success; }, Script)
        .Property(
            "before_serverlist_update", +[] { return before_serverlist_update; }, Script)
        .Property(
            "update_serverlist_success", +[] { return update_serverlist_success; }, Script)
        .Property(
            "update_no_serverlist", +[] { return update_no_serverlist; }, Script)
        .Property(
            "update_serverlist_error", +[] { return update_serverlist_error; }, Script)
        .Property(
            "wait_for_login_gui", +[] { return wait_for_login_gui; }, Script)
        .Property(
            "game_defined_step_min", +[] { return game_defined_step_min; }, Script);
}

} // namespace Vantor
