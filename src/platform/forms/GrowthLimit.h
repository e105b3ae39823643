#pragma once
// A maximum length that only stops growth: a text already longer than the
// maximum may stay and may shrink, but no edit may make a text longer than
// both the maximum and what it was before the edit. 0 means no maximum.

inline bool GrowthAllowed(int maxLength, int oldLength, int newLength)
{
    return maxLength <= 0 || newLength <= maxLength || newLength <= oldLength;
}
