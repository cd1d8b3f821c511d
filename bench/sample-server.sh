# Sourced by the sample's measuring scripts: publishes sample/ into a temporary folder and serves
# it on loopback, as run.sh does, with the built-in resources pointed at this run's port and the
# privacy panel agreed to. Needs `here` (the source tree) and `bin` (the built programs); sets
# `work` (removed on exit, the server stopped) and `data`, a data folder with the application's
# package installed.
work=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

cp -r "$here/sample" "$work/source"
mkdir -p "$work/out/server"
"$bin/vantor-serve" "$work/out/server" --port 0 --https-port 0 --write-ca "$work/ca.pem" \
    >"$work/serve.log" 2>&1 &
server=$!
for _ in $(seq 200); do
    grep -q "https://" "$work/serve.log" 2>/dev/null && break
    sleep 0.05
done
port=$(grep -o "https://127.0.0.1:[0-9]*" "$work/serve.log" | head -1)
port=${port##*:}
[ -n "$port" ] || { cat "$work/serve.log" >&2; exit 1; }

cp -rL "$here/resources" "$work/res"
sed -i "s/127.0.0.1:8443\", \"localhost:8443/127.0.0.1:$port/" "$work/res/appconfig.asset.json"
for l in kr en cn tw jp; do
    sed -i 's/"startScene"/"isEnablePrivacyAgreement": false, "startScene"/' \
        "$work/res/startup_$l.template.json"
done
sed -i "s/127.0.0.1:8443/127.0.0.1:$port/" "$work/source/remote/version/vt/client/pc/1/cc.pkg/cc.json"
"$here/tools/publish-sample" "$bin/vantor-pack" "$work/source" "$work/out" >"$work/publish.log" 2>&1
data=$work/data
mkdir -p "$data/data"
cp "$work/out/app/main.pkg" "$data/data/"
