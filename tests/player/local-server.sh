# Sourced by the player's end-to-end scripts: the content server on a loopback port of its own,
# and the built-in resources and the sample's configuration pointed at it.

# Serves the folder $1 over HTTPS on a free port (log $2, authority $3), keeps its process id in
# `server_pids` and sets `port` to the port it took.
start_server() {
    "$serve" "$1" --port 0 --https-port 0 --write-ca "$3" >"$2" 2>&1 &
    server_pids+=($!)
    for _ in $(seq 200); do
        grep -q "https://" "$2" 2>/dev/null && break
        sleep 0.05
    done
    local address
    address=$(grep -o "https://127.0.0.1:[0-9]*" "$2" | head -1)
    port=${address##*:}
}
server_pids=()
trap 'for p in "${server_pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

# Copies the built-in resources $1 to $2 with the configuration domains on `port`; with "agreed"
# as $3 the privacy panel counts as agreed to.
local_resources() {
    cp -rL "$1" "$2"
    sed -i "s/127.0.0.1:8443\", \"localhost:8443/127.0.0.1:$port/" "$2/appconfig.asset.json"
    if [ "${3:-}" = agreed ]; then
        agree_privacy "$2"
    fi
}

# Marks the privacy panel of the built-in resources in $1 as agreed to, as a tap on it does.
agree_privacy() {
    for l in kr en cn tw jp; do
        sed -i 's/"startScene"/"isEnablePrivacyAgreement": false, "startScene"/' "$1/startup_$l.template.json"
    done
}

# The sample's remote configuration in the source copy $1, with the content server on `port`.
local_content() {
    sed -i "s/127.0.0.1:8443/127.0.0.1:$port/" "$1/remote/version/vt/client/pc/1/cc.pkg/cc.json"
}

# A publisher's key of this run in $1.pem: every pack that follows signs what it publishes, and
# the player checks downloads against the public key that the application's package carries.
use_signing_key() {
    rm -f "$1.pem" "$1.pem.pub"
    "$pack" --make-key "$1.pem" >/dev/null
    VANTOR_SIGN_KEY=$(cat "$1.pem")
    export VANTOR_SIGN_KEY
}
