#pragma once

#include <gtest/gtest.h>

#include <string>

namespace maskedit::test {

// Names a parameterised case after its `name` member, so that a failure says which row failed.
template <typename Case>
std::string ParamName(const ::testing::TestParamInfo<Case>& case_info) {
  return std::string(case_info.param.name);
}

}  // namespace maskedit::test
