# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build release artefacts. Every file of a release carries one time,
# SOURCE_DATE_EPOCH: the caller's, else the time of the tree's last commit, so that the same
# tree builds the same bytes whenever it is built.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH
