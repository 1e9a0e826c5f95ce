# Sourced by run.sh and test.sh: from the tree's root, sets up what is missing and configures build/.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
